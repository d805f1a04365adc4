#include "system/Settings.h"

#include <ini.h>

#include <charconv>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "platform/FaultReport.h"
#include "platform/Kit.h"
#include "save/AtomicFile.h"

namespace {

constexpr const char* kTextSpeedWords[] = {"slow", "normal", "fast", "instant"};
constexpr const char* kRivalSpeedWords[] = {"normal", "fast", "instant"};
constexpr int kGlyphRevealMs[] = {80, 40, 15, 0};
constexpr int kRivalTimePercent[] = {100, 40, 0};
// A speed is read by its word's place in the table and looked up by its value.
static_assert(std::size(kTextSpeedWords) == kTextSpeedCount && std::size(kGlyphRevealMs) == kTextSpeedCount,
              "one word and one pace for each text speed");
static_assert(std::size(kRivalSpeedWords) == kRivalSpeedCount && std::size(kRivalTimePercent) == kRivalSpeedCount,
              "one word and one pace for each rival speed");

// A whole decimal number in [low, high], nothing else on the line.
bool ReadInt(const std::string_view text, const int low, const int high, int& out) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
  out = value;
  return true;
}

bool ReadBool(const std::string_view text, bool& out) {
  if (text == "true" || text == "on" || text == "yes" || text == "1") out = true;
  else if (text == "false" || text == "off" || text == "no" || text == "0") out = false;
  else return false;
  return true;
}

template <typename Enum, size_t N>
bool ReadWord(const std::string_view text, const char* const (&words)[N], Enum& out) {
  for (size_t i = 0; i < N; ++i)
    if (text == words[i]) {
      out = static_cast<Enum>(i);
      return true;
    }
  return false;
}

std::string Bool(const bool value) { return value ? "true" : "false"; }

// One known key: how its value is read (false leaves the setting as it was) and written.
struct Key {
  const char* name;
  bool (*read)(Settings&, std::string_view);
  std::string (*write)(const Settings&);
};
constexpr Key kKeys[] = {
    {"music_volume", [](Settings& s, std::string_view v) { return ReadInt(v, 0, Settings::kMaxVolume, s.musicVolume); },
     [](const Settings& s) { return std::to_string(s.musicVolume); }},
    {"music_mute", [](Settings& s, std::string_view v) { return ReadBool(v, s.musicMute); },
     [](const Settings& s) { return Bool(s.musicMute); }},
    {"effects_volume", [](Settings& s, std::string_view v) { return ReadInt(v, 0, Settings::kMaxVolume, s.effectsVolume); },
     [](const Settings& s) { return std::to_string(s.effectsVolume); }},
    {"effects_mute", [](Settings& s, std::string_view v) { return ReadBool(v, s.effectsMute); },
     [](const Settings& s) { return Bool(s.effectsMute); }},
    {"text_speed", [](Settings& s, std::string_view v) { return ReadWord(v, kTextSpeedWords, s.textSpeed); },
     [](const Settings& s) { return std::string(kTextSpeedWords[static_cast<int>(s.textSpeed)]); }},
    {"auto_advance", [](Settings& s, std::string_view v) { return ReadBool(v, s.autoAdvance); },
     [](const Settings& s) { return Bool(s.autoAdvance); }},
    {"skip_read_only", [](Settings& s, std::string_view v) { return ReadBool(v, s.skipReadOnly); },
     [](const Settings& s) { return Bool(s.skipReadOnly); }},
    {"rival_speed", [](Settings& s, std::string_view v) { return ReadWord(v, kRivalSpeedWords, s.rivalSpeed); },
     [](const Settings& s) { return std::string(kRivalSpeedWords[static_cast<int>(s.rivalSpeed)]); }},
    {"fullscreen", [](Settings& s, std::string_view v) { return ReadBool(v, s.fullscreen); },
     [](const Settings& s) { return Bool(s.fullscreen); }},
    {"window_width", [](Settings& s, std::string_view v) { return ReadInt(v, 320, 16384, s.windowWidth); },
     [](const Settings& s) { return std::to_string(s.windowWidth); }},
    {"window_height", [](Settings& s, std::string_view v) { return ReadInt(v, 240, 16384, s.windowHeight); },
     [](const Settings& s) { return std::to_string(s.windowHeight); }},
};

int OnLine(void* user, const char* section, const char* name, const char* value) {
  Settings& settings = *static_cast<Settings*>(user);
  if (section[0] == '\0') {
    for (const Key& key : kKeys) {
      if (std::string_view(name) != key.name) continue;
      // The default stands; the player learns why their value did not take.
      if (!key.read(settings, value))
        ReportLine(std::string("settings.ini: \"") + value + "\" is not a value for " + name + "; using " +
                   key.write(settings));
      return 1;
    }
  }
  settings.kept.push_back({section, name, value});
  return 1;
}

}  // namespace

std::string Settings::DefaultPath() {
  const std::string folder = UserConfigDir();
  return folder.empty() ? "" : folder + "/settings.ini";
}

bool Settings::Load(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (f == nullptr) return false;
  kept.clear();
  // A line inih cannot parse is skipped; the lines around it still count.
  ini_parse_file(f, OnLine, this);
  std::fclose(f);
  return true;
}

std::string Settings::Text() const {
  std::string text;
  for (const Key& key : kKeys) text += std::string(key.name) + " = " + key.write(*this) + "\n";
  std::string section;
  for (const KeptLine& line : kept) {
    if (line.section != section) {
      section = line.section;
      text += "\n[" + section + "]\n";
    }
    text += line.key + " = " + line.value + "\n";
  }
  return text;
}

bool Settings::Save(const std::string& path) const { return !path.empty() && WriteFileAtomically(path, Text()); }

int Settings::ScaleMusic(const int kitVolume) const { return musicMute ? 0 : kitVolume * musicVolume / kMaxVolume; }

int Settings::ScaleEffects(const int kitVolume) const {
  return effectsMute ? 0 : kitVolume * effectsVolume / kMaxVolume;
}

int Settings::GlyphRevealMs() const { return kGlyphRevealMs[static_cast<int>(textSpeed)]; }

int Settings::RivalTimePercent() const { return kRivalTimePercent[static_cast<int>(rivalSpeed)]; }
