// What the player chose on the settings screen, kept between runs in "settings.ini" in the
// player's configuration folder: plain key = value lines. Keys the game does not know (written
// by a newer version, or by hand) are kept and written back; a value that cannot be read keeps
// its default and is reported in one line on standard error.
#pragma once

#include <string>
#include <vector>

// How fast a message window reveals its text; Instant shows a whole text at once.
enum class TextSpeed : int { Slow, Normal, Fast, Instant };
// How long the rivals' card slides and pauses take.
enum class RivalSpeed : int { Normal, Fast, Instant };
constexpr int kTextSpeedCount = static_cast<int>(TextSpeed::Instant) + 1;
constexpr int kRivalSpeedCount = static_cast<int>(RivalSpeed::Instant) + 1;

class Settings {
 public:
  static constexpr int kMaxVolume = 100;

  // The file in the player's configuration folder, or "" when there is no such folder.
  static std::string DefaultPath();
  // Reads path over the current values; a missing file changes nothing. False when the file
  // could not be read.
  bool Load(const std::string& path);
  // The file's text: every known key, then the kept unknown ones in their sections.
  std::string Text() const;
  // Writes Text() to path atomically; false when it could not be written.
  bool Save(const std::string& path) const;

  // A kit volume (0-255) for music scaled by the music setting; 0 when muted.
  int ScaleMusic(int kitVolume) const;
  // A kit volume for effects scaled by the effects setting; 0 when muted.
  int ScaleEffects(int kitVolume) const;
  // Milliseconds between two glyphs of revealed text; 0 for Instant.
  int GlyphRevealMs() const;
  // Percent of their normal length that the rivals' slides and pauses take.
  int RivalTimePercent() const;

  bool operator==(const Settings& other) const = default;

  int musicVolume = kMaxVolume;
  bool musicMute = false;
  int effectsVolume = kMaxVolume;
  bool effectsMute = false;
  TextSpeed textSpeed = TextSpeed::Instant;
  bool autoAdvance = false;
  bool skipReadOnly = true;
  RivalSpeed rivalSpeed = RivalSpeed::Normal;
  bool fullscreen = false;
  int windowWidth = 800;
  int windowHeight = 600;

  // A key = value line the game does not know, with the section it stood in ("" before any).
  struct KeptLine {
    std::string section, key, value;
    bool operator==(const KeptLine& other) const = default;
  };
  std::vector<KeptLine> kept;
};
