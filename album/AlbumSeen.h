// Which unlocked rewards the player has looked at in the album: a reward won since is marked
// NEW there until its page has been shown. Kept in the player's "album-seen.txt", ten characters
// '0' or '1' by save flag, apart from the save file, whose bytes stay as they were.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class AlbumSeen {
 public:
  static constexpr int kFlags = 10;

  // The file in the player's data folder; empty when there is none.
  static std::string DefaultPath();
  // Reads the file at path; a missing or unusable file leaves every flag unseen.
  void Load(const std::string& path);
  // Writes the marks over the file at path; false when it could not be written, or when the
  // file read was refused: the game said it leaves that file alone, and it does for the run.
  bool Save(const std::string& path) const;
  // Whether the reward of save flag has been shown in the album.
  bool Seen(int flag) const;
  // Marks it shown; true when that changed something.
  bool MarkSeen(int flag);
  // The unlocked save flag of the newest reward not shown yet: the highest such flag, -1 for none.
  static int NewestUnseen(const AlbumSeen& seen, const uint8_t* saveFlags);

 private:
  std::array<bool, kFlags> seen{};
  bool refused = false;  // the file at the path read last was there but could not be used
};
