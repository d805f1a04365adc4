// Which story text the player has already seen, per script, kept between runs in the player's
// data folder ("read/<script file>.txt" beside nothing else of the game's), so that skipping can
// stop at text not read yet. A text is known by a hash of its bytes, so editing a script only
// forgets the lines that changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>

class ReadLog {
 public:
  // Far above the marks of any script (17 bytes a line); a larger file is refused unread.
  static constexpr size_t kMostBytes = 8 << 20;

  // Reads and writes below folder ("" keeps everything in memory only).
  explicit ReadLog(std::string folder);
  // Whether text of the script at path (as the store names it) was seen before.
  bool IsRead(const std::string& script, const std::string& text);
  // Notes text as seen.
  void MarkRead(const std::string& script, const std::string& text);
  // Writes every script's marks that changed since the last write; false when one failed (said
  // on standard error and, once, on screen; it is tried again at the next write). A script whose
  // file was there but could not be read is never written: its marks live in memory only.
  bool Save();

 private:
  struct Marks {
    std::set<uint64_t> hashes;
    bool changed = false;
    bool refused = false;
  };
  Marks& Of(const std::string& script);
  std::string FileOf(const std::string& script) const;

  std::string folder;
  std::map<std::string, Marks> scripts;
};

