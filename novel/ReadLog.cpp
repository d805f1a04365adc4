/*
 * Keeps one set of text hashes per script in memory, filled from that script's file the first time
 * Of is asked for it. IsRead and MarkRead both go through Of, so neither needs a load beforehand.
 * New marks reach the disk only when Save runs.
 */
#include "novel/ReadLog.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/Kit.h"
#include "platform/FaultReport.h"
#include "save/PlayerFile.h"

namespace {

// FNV-1a: stable across runs and machines, which std::hash is not promised to be.
uint64_t Hash(const std::string& text) {
  uint64_t h = 14695981039346656037ull;
  for (const char c : text) {
    // Without the cast, bytes from 0x80 up would sign-extend where char is signed and give another
    // hash, losing the marks already saved.
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

ReadLog::ReadLog(std::string dataFolder) : folder(std::move(dataFolder)) {}

std::string ReadLog::FileOf(const std::string& script) const {
  return folder + "/read/" + std::filesystem::path(script).filename().string();
}

ReadLog::Marks& ReadLog::Of(const std::string& script) {
  const auto found = scripts.find(script);
  if (found != scripts.end()) return found->second;
  // The entry is made before the file is read, so a refused or empty file is not read again on the
  // next call.
  Marks& marks = scripts[script];
  if (folder.empty()) return marks;
  std::string text;
  const std::string path = FileOf(script);
  marks.refused = ReadPlayerFile(path, kMostBytes, text) == PlayerFileRead::Refused;
  if (marks.refused) NoticeToPlayer("既読の記録を保存できません: " + NoticeReason(path, true));
  // One hash a line in hexadecimal, read from the line's start; anything after it, and a line
  // that does not start with one, is passed over.
  for (size_t from = 0; from < text.size();) {
    // A last line without a newline gives npos, which min cuts to the text's size; from then
    // passes the end and the loop stops.
    const size_t end = std::min(text.find('\n', from), text.size());
    const char* first = text.data() + from;
    while (first < text.data() + end && (*first == ' ' || *first == '\t')) ++first;
    uint64_t h = 0;
    if (std::from_chars(first, text.data() + end, h, 16).ec == std::errc()) marks.hashes.insert(h);
    from = end + 1;
  }
  return marks;
}

bool ReadLog::IsRead(const std::string& script, const std::string& text) { return Of(script).hashes.count(Hash(text)) != 0; }

void ReadLog::MarkRead(const std::string& script, const std::string& text) {
  Marks& marks = Of(script);
  // A text already in the set leaves changed alone, so rereading old pages causes no write.
  if (marks.hashes.insert(Hash(text)).second) marks.changed = true;
}

bool ReadLog::Save() {
  if (folder.empty()) return true;
  bool ok = true;
  for (auto& [script, marks] : scripts) {
    if (!marks.changed || marks.refused) continue;
    MakePrivateFolder(folder + "/read");
    std::string text;
    char line[24];
    for (const uint64_t h : marks.hashes) {
      std::snprintf(line, sizeof line, "%016" PRIx64 "\n", h);
      text += line;
    }
    if (WritePlayerFile(FileOf(script), text)) {
      // Cleared only after a successful write, so a failed script stays due for the next Save.
      marks.changed = false;
    } else {
      ok = false;
      NoticeToPlayer("既読の記録を保存できません: " + NoticeReason(FileOf(script), false));
    }
  }
  return ok;
}
