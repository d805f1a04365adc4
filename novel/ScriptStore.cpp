#include "novel/ScriptStore.h"

#include <cstdio>
#include <utility>

#include "novel/ScriptLines.h"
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
  scripts.emplace(path, std::make_unique<Script>());
  pending.push_back({std::move(file)});
}

bool ScriptStore::Step() {
  for (size_t i = 0; i < pending.size();) {
    PendingLoad& load = pending[i];
    const auto it = scripts.find(load.file.Path());
    Script& script = *it->second;
    const LineLoader::Progress progress = load.file.Read(kLinesPerStep, [&](const std::string& line) {
      ++linesRead;
      CheckText(load, line);
      ParseScriptLine(line, script.commands);
    });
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
