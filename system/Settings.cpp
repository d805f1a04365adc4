#include "system/Settings.h"

#include <charconv>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "platform/FaultReport.h"
#include "platform/Kit.h"
#include "save/PlayerFile.h"

namespace {

constexpr const char* kTextSpeedWords[] = {"slow", "normal", "fast", "instant"};
constexpr const char* kRivalSpeedWords[] = {"normal", "fast", "instant"};
constexpr int kGlyphRevealMs[] = {80, 40, 15, 0};
constexpr int kRivalTimePercent[] = {100, 40, 0};
constexpr const char* kRivalTalkWords[] = {"on", "fewer", "off"};
static_assert(std::size(kRivalTalkWords) == kRivalTalkCount, "one word for each choice of rivals' lines");
constexpr const char* kAutoDelayWords[] = {"short", "normal", "long"};
constexpr int kAutoDelayPercent[] = {60, 100, 160};
static_assert(std::size(kAutoDelayWords) == kAutoDelayCount && std::size(kAutoDelayPercent) == kAutoDelayCount,
              "one word and one wait for each auto-advance delay");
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
    {"auto_delay", [](Settings& s, std::string_view v) { return ReadWord(v, kAutoDelayWords, s.autoDelay); },
     [](const Settings& s) { return std::string(kAutoDelayWords[static_cast<int>(s.autoDelay)]); }},
    {"skip_read_only", [](Settings& s, std::string_view v) { return ReadBool(v, s.skipReadOnly); },
     [](const Settings& s) { return Bool(s.skipReadOnly); }},
    {"rival_speed", [](Settings& s, std::string_view v) { return ReadWord(v, kRivalSpeedWords, s.rivalSpeed); },
     [](const Settings& s) { return std::string(kRivalSpeedWords[static_cast<int>(s.rivalSpeed)]); }},
    {"rival_lines", [](Settings& s, std::string_view v) { return ReadWord(v, kRivalTalkWords, s.rivalTalk); },
     [](const Settings& s) { return std::string(kRivalTalkWords[static_cast<int>(s.rivalTalk)]); }},
    {"fullscreen", [](Settings& s, std::string_view v) { return ReadBool(v, s.fullscreen); },
     [](const Settings& s) { return Bool(s.fullscreen); }},
    {"background_mute", [](Settings& s, std::string_view v) { return ReadBool(v, s.backgroundMute); },
     [](const Settings& s) { return Bool(s.backgroundMute); }},
    {"window_width", [](Settings& s, std::string_view v) { return ReadInt(v, 320, 16384, s.windowWidth); },
     [](const Settings& s) { return std::to_string(s.windowWidth); }},
    {"window_height", [](Settings& s, std::string_view v) { return ReadInt(v, 240, 16384, s.windowHeight); },
     [](const Settings& s) { return std::to_string(s.windowHeight); }},
};

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// A line as the file's reader sees it: a section header, a key = value line, or anything else
// (blank, a comment, a line without "=", kept as it is).
struct LineParts {
  enum class Kind { Other, Section, Pair } kind = Kind::Other;
  std::string_view name;     // the section's or the key's
  std::string_view value;    // without an inline comment
  std::string_view comment;  // " ; ..." after the value, with the space before it
};

LineParts Parse(const std::string_view line) {
  LineParts parts;
  const std::string_view text = Trim(line);
  if (text.empty() || text[0] == ';' || text[0] == '#') return parts;
  if (text[0] == '[') {
    const size_t close = text.find(']');
    parts.kind = LineParts::Kind::Section;
    parts.name = Trim(text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    return parts;
  }
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos) return parts;
  parts.kind = LineParts::Kind::Pair;
  parts.name = Trim(text.substr(0, equals));
  std::string_view value = text.substr(equals + 1);
  // An inline comment starts with ";" after a space, as in most ini readers.
  for (size_t i = 1; i < value.size(); ++i)
    if (value[i] == ';' && (value[i - 1] == ' ' || value[i - 1] == '\t')) {
      size_t from = i;
      while (from > 0 && (value[from - 1] == ' ' || value[from - 1] == '\t')) --from;
      parts.comment = value.substr(from);
      value = value.substr(0, from);
      break;
    }
  parts.value = Trim(value);
  return parts;
}

// The game's key a line sets, or nullptr; section is the section the line stands in, updated by
// a section header. Only keys before any section (or in "[]") are the game's.
const Key* KnownKey(const std::string& line, std::string& section, LineParts& parts) {
  parts = Parse(line);
  if (parts.kind == LineParts::Kind::Section) section = parts.name;
  if (parts.kind != LineParts::Kind::Pair || !section.empty()) return nullptr;
  for (const Key& key : kKeys)
    if (parts.name == key.name) return &key;
  return nullptr;
}

// Splits text into lines without their "\n"; a last line without one counts the same.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (from < text.size()) {
    const size_t end = text.find('\n', from);
    if (end == std::string::npos) {
      lines.push_back(text.substr(from));
      break;
    }
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

}  // namespace

std::string Settings::DefaultPath() {
  const std::string folder = UserConfigDir();
  return folder.empty() ? "" : folder + "/settings.ini";
}

PlayerFileRead Settings::Load(const std::string& path) {
  std::string text;
  const PlayerFileRead read = ReadPlayerFile(path, kMostBytes, text);
  if (read != PlayerFileRead::Read) return read;
  lines = Lines(text);
  std::string section;
  LineParts parts;
  size_t strange = 0, firstStrange = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const Key* const key = KnownKey(line, section, parts);
    // Neither blank, a comment, a section nor a key = value: kept, but a damaged file should not
    // pass unsaid.
    if (parts.kind == LineParts::Kind::Other && !Trim(line).empty() && Trim(line)[0] != ';' && Trim(line)[0] != '#' &&
        strange++ == 0)
      firstStrange = i;
    if (key == nullptr) continue;
    // The default stands; the player learns why their value did not take.
    const std::string value(parts.value);
    if (!key->read(*this, value))
      ReportFault(path + ": \"" + value + "\" is not a value for " + key->name + "; using " + key->write(*this));
  }
  if (strange > 0)
    ReportFault(path + ":" + std::to_string(firstStrange + 1) + ": " + std::to_string(strange) +
                (strange == 1 ? " line is" : " lines are") + " not of the form key = value, the first \"" +
                lines[firstStrange].substr(0, 60) + "\"; kept as " + (strange == 1 ? "it is" : "they are"));
  return read;
}

std::string Settings::Text() const {
  std::vector<bool> present(std::size(kKeys), false);
  // Missing keys go after the last line of the part before any section that is not blank, so a
  // comment heading the file stays on top and a section keeps its own lines.
  size_t insertAt = 0;
  bool beforeSections = true;
  std::string section;
  LineParts parts;
  std::vector<std::string> out;
  out.reserve(lines.size() + std::size(kKeys));
  for (const std::string& line : lines) {
    const Key* const key = KnownKey(line, section, parts);
    if (parts.kind == LineParts::Kind::Section) beforeSections = false;
    if (beforeSections && !Trim(line).empty()) insertAt = out.size() + 1;
    if (key == nullptr) {
      out.push_back(line);
      continue;
    }
    present[static_cast<size_t>(key - kKeys)] = true;
    const std::string value = key->write(*this);
    // A line already saying the value stays as the player wrote it.
    if (parts.value == value) out.push_back(line);
    else out.push_back(std::string(key->name) + " = " + value + std::string(parts.comment));
  }
  std::vector<std::string> added;
  for (size_t i = 0; i < std::size(kKeys); ++i)
    if (!present[i]) added.push_back(std::string(kKeys[i].name) + " = " + kKeys[i].write(*this));
  out.insert(out.begin() + static_cast<std::ptrdiff_t>(insertAt), added.begin(), added.end());
  std::string text;
  for (const std::string& line : out) text += line + "\n";
  return text;
}

std::vector<std::string> Settings::Kept() const {
  std::vector<std::string> kept;
  std::string section;
  LineParts parts;
  for (const std::string& line : lines)
    if (KnownKey(line, section, parts) == nullptr) kept.push_back(line);
  return kept;
}

bool Settings::operator==(const Settings& other) const {
  for (const Key& key : kKeys)
    if (key.write(*this) != key.write(other)) return false;
  return Kept() == other.Kept();
}

bool Settings::Save(const std::string& path) const { return !path.empty() && WritePlayerFile(path, Text()); }

int Settings::ScaleMusic(const int kitVolume) const {
  return musicMute || (backgroundMute && inBackground) ? 0 : kitVolume * musicVolume / kMaxVolume;
}

int Settings::ScaleEffects(const int kitVolume) const {
  return effectsMute || (backgroundMute && inBackground) ? 0 : kitVolume * effectsVolume / kMaxVolume;
}

int Settings::GlyphRevealMs() const { return kGlyphRevealMs[static_cast<int>(textSpeed)]; }

int Settings::RivalTimePercent() const { return kRivalTimePercent[static_cast<int>(rivalSpeed)]; }

int Settings::AutoDelayPercent() const { return kAutoDelayPercent[static_cast<int>(autoDelay)]; }
