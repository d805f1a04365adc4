// What the player chose on the settings screen, kept between runs in "settings.ini" in the
// player's configuration folder: plain key = value lines that may be edited by hand. The file is
// written back line for line: comments, blank lines, sections and keys the game does not know
// (written by a newer version, or by hand) stay where they stood, and only the lines of the
// game's own keys change. A value that cannot be read keeps its default and is reported in one
// line on standard error.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "save/PlayerFile.h"

// How fast a message window reveals its text; Instant shows a whole text at once.
enum class TextSpeed : int { Slow, Normal, Fast, Instant };
// How long auto-advance waits on a finished page.
enum class AutoDelay : int { Short, Normal, Long };
// How long the rivals' card slides and pauses take.
enum class RivalSpeed : int { Normal, Fast, Instant };
// How often the rivals speak at the table.
enum class RivalTalk : int { kOn, kFewer, kOff };

constexpr int kTextSpeedCount = static_cast<int>(TextSpeed::Instant) + 1;
constexpr int kRivalSpeedCount = static_cast<int>(RivalSpeed::Instant) + 1;
constexpr int kRivalTalkCount = static_cast<int>(RivalTalk::kOff) + 1;
constexpr int kAutoDelayCount = static_cast<int>(AutoDelay::Long) + 1;

class Settings {
 public:
  static constexpr int kMaxVolume = 100;
  // Far above any file the game or a hand writes; a larger one is refused unread.
  static constexpr size_t kMostBytes = 1 << 20;

  // The file in the player's configuration folder, or "" when there is no such folder.
  static std::string DefaultPath();
  // Reads path over the current values; a missing file changes nothing. Refused (said on
  // standard error, nothing changed) when a file is there that cannot be used: it must then not
  // be written over.
  PlayerFileRead Load(const std::string& path);
  // The file's text: the lines read, with the game's keys holding the current values, and any
  // key not among them added at the end of the lines before the first section.
  std::string Text() const;
  // Writes Text() to path atomically (through a symbolic link); false, said on standard error,
  // when it could not be written.
  bool Save(const std::string& path) const;

  // A kit volume (0-255) for music scaled by the music setting; 0 when muted.
  int ScaleMusic(int kitVolume) const;
  // A kit volume for effects scaled by the effects setting; 0 when muted.
  int ScaleEffects(int kitVolume) const;
  // Milliseconds between two glyphs of revealed text; 0 for Instant.
  int GlyphRevealMs() const;
  // Percent of their normal length that the rivals' slides and pauses take.
  int RivalTimePercent() const;
  // Percent of its normal length that auto-advance waits on a finished page.
  int AutoDelayPercent() const;

  // The same values and the same lines that are not the game's keys.
  bool operator==(const Settings& other) const;

  int musicVolume = kMaxVolume;
  bool musicMute = false;
  int effectsVolume = kMaxVolume;
  bool effectsMute = false;
  TextSpeed textSpeed = TextSpeed::Instant;
  bool autoAdvance = false;
  AutoDelay autoDelay = AutoDelay::Normal;
  bool skipReadOnly = true;
  RivalSpeed rivalSpeed = RivalSpeed::Normal;
  RivalTalk rivalTalk = RivalTalk::kOn;
  bool fullscreen = false;
  // Music and effects go silent while another window has the focus.
  bool backgroundMute = false;
  int windowWidth = 800;
  int windowHeight = 600;

  // Not a setting: whether another window has the focus now (the frame's update keeps it), so
  // that the volumes above go silent while backgroundMute is on. Never written nor compared.
  bool inBackground = false;

  // The lines of the file as read, without their line ends.
  std::vector<std::string> lines;
  // Every line of lines that is not one of the game's keys, in order, as it stands.
  std::vector<std::string> Kept() const;
};
