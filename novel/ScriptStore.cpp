#include "novel/ScriptStore.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "novel/ScriptLines.h"
#include "novel/ScriptLint.h"
#include "novel/ScriptParser.h"
#include "novel/SjisGlyphs.h"
#include "platform/Kit.h"

void ScriptStore::StartAll() {
  FILEINFO info{};
  const int find = FileRead_findFirst("data/script/*.txt", &info);
  if (find == -1) return;
  do {
    if (info.DirFlag == 0) RequestLoad(std::string("data/script/") + info.Name);
  } while (FileRead_findNext(find, &info) == 0);
  FileRead_findClose(find);
}

void ScriptStore::RequestLoad(const std::string& path) {
  if (scripts.count(path) != 0) return;
  LineLoader file(kScriptLineBuffer);
  if (!file.Open(path)) return;
  stamps[path] = LooseFileStamp(path);
  scripts.emplace(path, std::make_unique<Script>());
  pending.push_back({std::move(file)});
}

bool ScriptStore::Step() {
  for (size_t i = 0; i < pending.size();) {
    PendingLoad& load = pending[i];
    const auto it = scripts.find(load.file.Path());
    Script& script = *it->second;
    const LineLoader::Progress progress =
        load.file.Read(kLinesPerStep, [&](const std::string& line) { TakeLine(load, script, line); });
    if (progress == LineLoader::Progress::Waiting || progress == LineLoader::Progress::Reading) {
      ++i;
      continue;
    }
    // Finishing a load, and dropping a failed one, is progress too.
    ++linesRead;
    if (progress == LineLoader::Progress::Ended) {
      script.loaded = true;
    } else {
      discarded.push_back(std::move(it->second));
      scripts.erase(it);
    }
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (pending.empty()) loadingOver = true;
  return !pending.empty();
}

void ScriptStore::TakeLine(PendingLoad& load, Script& script, const std::string& line) {
  ++linesRead;
  CheckText(load, line);
  ParseScriptLine(line, script.commands, load.nextLine);
  // A kit line shorter than the buffer ended at CR LF (or the end); a full one was cut and goes
  // on. A line of exactly the buffer's length that ended there is taken as cut, so the lines
  // after it are told one too low: the checker, which sees the bytes, is exact.
  load.nextLine += static_cast<int>(std::count(line.begin(), line.end(), '\n'));
  if (line.size() < static_cast<size_t>(kScriptLineBuffer - 1)) ++load.nextLine;
}

std::unique_ptr<Script> ScriptStore::ReadNow(const std::string& path) {
  PendingLoad load{LineLoader(kScriptLineBuffer)};
  if (!load.file.Open(path, true)) return nullptr;
  auto script = std::make_unique<Script>();
  for (;;) {
    switch (load.file.Read(kLinesPerStep, [&](const std::string& line) { TakeLine(load, *script, line); })) {
      case LineLoader::Progress::Reading:
      case LineLoader::Progress::Waiting:
        continue;
      case LineLoader::Progress::Ended:
        script->loaded = true;
        return script;
      case LineLoader::Progress::Closed:
      case LineLoader::Progress::Failed:
        return nullptr;
    }
  }
}

std::vector<std::string> ScriptStore::ReloadAll() {
  std::vector<std::string> paths;
  for (const auto& [path, script] : scripts) paths.push_back(path);
  FILEINFO info{};
  if (const int find = FileRead_findFirst("data/script/*.txt", &info); find != -1) {
    do {
      const std::string path = std::string("data/script/") + info.Name;
      if (info.DirFlag == 0 && scripts.count(path) == 0) paths.push_back(path);
    } while (FileRead_findNext(find, &info) == 0);
    FileRead_findClose(find);
  }
  std::vector<std::string> problems;
  std::map<std::string, std::unique_ptr<Script>> fresh;
  for (const std::string& path : paths) {
    stamps[path] = LooseFileStamp(path);
    if (std::unique_ptr<Script> script = ReadNow(path)) fresh.emplace(path, std::move(script));
    else problems.push_back(path + ":1:1: cannot be read; the script loaded before stays");
  }
  // Jumps are looked up among the new scripts, as they will run against those.
  const ScriptLookup lookup{[&](const std::string& storage) -> const Script* {
    const auto it = fresh.find(storage);
    return it != fresh.end() ? it->second.get() : Find(storage);
  }};
  std::vector<std::string> refused;
  for (const auto& [path, script] : fresh) {
    const std::vector<ScriptProblem> found = FindScriptProblems(*script, lookup);
    for (const ScriptProblem& p : found)
      problems.push_back(path + ":" + std::to_string(p.line) + ":" + std::to_string(p.column) + ": " + p.message);
    if (!found.empty()) refused.push_back(path);
  }
  for (auto& [path, script] : fresh) {
    if (std::find(refused.begin(), refused.end(), path) != refused.end()) continue;
    // Engines may still point into the old script until they jump again.
    if (auto old = scripts.find(path); old != scripts.end()) discarded.push_back(std::move(old->second));
    scripts[path] = std::move(script);
  }
  return problems;
}

bool ScriptStore::ChangedOnDisk() const {
  for (const auto& [path, stamp] : stamps)
    if (LooseFileStamp(path) != stamp) return true;
  return false;
}

void ScriptStore::CheckText(PendingLoad& load, const std::string& line) {
  // Reported once a file: a file in another encoding is wrong on nearly every line.
  if (load.badTextReported) return;
  const size_t bad = FirstInvalidSjis(line);
  if (bad == std::string::npos) return;
  load.badTextReported = true;
  char byte[8];
  std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(line[bad]));
  load.file.Fault("not Shift-JIS (byte " + std::string(byte) + " at column " + std::to_string(bad + 1) + ")");
}

const Script* ScriptStore::Find(const std::string& path) const {
  const auto it = scripts.find(path);
  return it == scripts.end() ? nullptr : it->second.get();
}

void ScriptStore::Drop(const std::string& path) {
  for (auto it = pending.begin(); it != pending.end(); ++it)
    if (it->file.Path() == path) {
      pending.erase(it);  // closes the file
      break;
    }
  scripts.erase(path);
}
