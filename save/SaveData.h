// The ten unlock flags: the only state kept between runs, in "save000.sav" in the working
// directory, one byte per flag. Flag index = form * 5 + heroine.
#pragma once

#include <cstdint>
#include <string>

class SaveData {
  // Tests start each case from the state of a fresh process.
  friend class ProcessReset;

 public:
  static constexpr int kFlagCount = 10;

  // Reads the file once at start: the bytes present are used (1 unlocks, any other byte reads
  // as 0), missing ones keep their value, extra ones are ignored; a missing file leaves every
  // flag as it is. Then checks that the file can be written (see WriteFault).
  static void Load();
  // Writes all ten flags. The bytes go to a temporary file in the same folder that is then
  // renamed over the save file, so a failed or interrupted write leaves the old file whole.
  // False when the file could not be written.
  static bool Save();
  // Unlocks flag index (0 to 9; other indexes are ignored).
  static void Set(int index);
  // True when flag index is set (any non-zero byte).
  static bool IsSet(int index);
  // All ten bytes.
  static const uint8_t* Flags() { return flags; }
  // The file both operations use, until the frame loop settles its place; tests point it elsewhere.
  static constexpr const char* kDefaultPath = "save000.sav";
  static std::string path;
  // "path: reason" while progress cannot be written (found at Load or by a failed Save), ""
  // otherwise; the title tells the player.
  static const std::string& WriteFault() { return writeFault; }

 private:
  static void ProbeWrite();
  static void NoteWriteFault();
  static uint8_t flags[kFlagCount];
  static std::string writeFault;
};
