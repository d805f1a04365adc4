#include "novel/ScriptStore.h"

#include <cstdio>

#include "novel/ScriptLines.h"
#include "novel/ScriptParser.h"
#include "novel/SjisGlyphs.h"
#include "platform/FaultReport.h"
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
  SetUseASyncLoadFlag(TRUE);
  const int handle = FileRead_open(path.c_str(), TRUE);
  SetUseASyncLoadFlag(FALSE);
  if (handle == 0) return;
  scripts.emplace(path, std::make_unique<Script>());
  pending.push_back({handle, path});
}

bool ScriptStore::Step() {
  for (size_t i = 0; i < pending.size();) {
    PendingLoad& load = pending[i];
    const int state = CheckHandleASyncLoad(load.handle);
    if (state == 1) {
      ++i;
      continue;
    }
    if (state != 0) {
      ++linesRead;  // dropping a failed load is progress too
      FileRead_close(load.handle);
      const auto it = scripts.find(load.path);
      discarded.push_back(std::move(it->second));
      scripts.erase(it);
      pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    Script& script = *scripts.at(load.path);
    bool finished = false;
    for (int n = 0; n < kLinesPerStep; ++n) {
      if (FileRead_eof(load.handle) != 0) {
        finished = true;
        break;
      }
      char buffer[kScriptLineBuffer] = {};
      const int length = FileRead_gets(buffer, kScriptLineBuffer, load.handle);
      ++linesRead;
      ++load.line;
      const std::string line(buffer, length > 0 ? static_cast<size_t>(length) : 0);
      // Reported once a file: a file in another encoding is wrong on nearly every line.
      if (const size_t bad = FirstInvalidSjis(line); bad != std::string::npos && !load.badTextReported) {
        load.badTextReported = true;
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(line[bad]));
        ReportFault(load.path + ":" + std::to_string(load.line) + ": not Shift-JIS (byte " + byte + " at column " +
                    std::to_string(bad + 1) + ")");
      }
      ParseScriptLine(line, script.commands);
    }
    if (finished) {
      ++linesRead;
      script.loaded = true;
      FileRead_close(load.handle);
      pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  if (pending.empty()) loadingOver = true;
  return !pending.empty();
}

const Script* ScriptStore::Find(const std::string& path) const {
  const auto it = scripts.find(path);
  return it == scripts.end() ? nullptr : it->second.get();
}

void ScriptStore::Drop(const std::string& path) {
  for (auto it = pending.begin(); it != pending.end(); ++it)
    if (it->path == path) {
      FileRead_close(it->handle);
      pending.erase(it);
      break;
    }
  scripts.erase(path);
}
