/*
 * Turns a story page into lines of plain words and back, and refuses a file that does not fit.
 * Save hands Write's text to the player-file writer; Load reads the file, lets Read parse it, then
 * checks script, label and offset against the script store before giving out the page. Field and
 * Unfield keep each text to one word, which lets the readers split a line at spaces. In Load, why
 * doubles as the state: once it holds a reason, the later checks are skipped and the file is set
 * aside.
 */
#include "novel/KeptStory.h"

#include <sys/stat.h>

#include <cstdio>
#include <sstream>
#include <vector>

#include "novel/ScriptStore.h"
#include "platform/FaultReport.h"
#include "platform/Kit.h"
#include "save/KeptFile.h"
#include "save/PlayerFile.h"

namespace {

// A field is one word: bytes other than these are written %XX (a name may hold spaces or
// Shift-JIS, which is not the UTF-8 the player's files must be), and "-" stands for nothing.
bool Plain(const unsigned char c) {
  // '%' and '-' are not plain, so a text of just "-" is written %2D and cannot be read back as
  // empty, and a % in a field can only begin an escape.
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' || c == '/' ||
         c == '_' || c == '*' || c == '+' || c == ':';
}

std::string Field(const std::string& text) {
  if (text.empty()) return "-";
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    // Unsigned, because a byte above 127 can be negative as a char, and c >> 4 would then index
    // before kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (Plain(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Capitals only, as Field writes them; -1 for anything else, lower case included.
int HexDigit(const char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text of a field; false when it is not one Field writes.
bool Unfield(const std::string& field, std::string& out) {
  out.clear();
  if (field == "-") return true;
  for (size_t i = 0; i < field.size(); ++i) {
    const auto c = static_cast<unsigned char>(field[i]);
    if (Plain(c)) {
      out += field[i];
      continue;
    }
    // Both digits must be there: "%4" has i + 2 equal to its size and is refused, while "%2D"
    // gives 2 * 16 + 13 = 45, the '-'.
    if (c != '%' || i + 2 >= field.size()) return false;
    const int high = HexDigit(field[i + 1]), low = HexDigit(field[i + 2]);
    if (high < 0 || low < 0) return false;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

// Reads into a wider type and narrows only after the range check, so a number too big for an int
// is refused, not wrapped. On failure out is left alone.
bool ReadInt(std::istringstream& words, int& out, const int low, const int high) {
  long long value = 0;
  if (!(words >> value) || value < low || value > high) return false;
  out = static_cast<int>(value);
  return true;
}

bool ReadFlag(std::istringstream& words, bool& out) {
  int value = 0;
  if (!ReadInt(words, value, 0, 1)) return false;
  out = value == 1;
  return true;
}

bool ReadField(std::istringstream& words, std::string& out) {
  std::string field;
  return static_cast<bool>(words >> field) && Unfield(field, out);
}

constexpr int kMostCoordinate = 100000;
constexpr int kMostId = 1000000;

}  // namespace

std::string KeptStory::DefaultPath() {
  const std::string folder = UserDataDir();
  // An empty path can be passed on: Save and Load answer false to it and Remove does nothing.
  return folder.empty() ? "" : folder + "/story.txt";
}

std::string KeptStory::SetAsidePath(const std::string& path) { return KeptFile::SetAsidePath(path); }

std::string KeptStory::Write(const StoryPage& page) {
  std::ostringstream out;
  out << kHeader << '\n';
  out << "script " << Field(page.script) << '\n';
  out << "page " << page.offset << ' ' << Field(page.label) << '\n';
  for (const auto& [name, value] : page.flags) out << "flag " << value << ' ' << Field(name) << '\n';
  for (const StoryPage::Layer& l : page.layers)
    out << "layer " << l.id << ' ' << (l.visible ? 1 : 0) << ' ' << l.x << ' ' << l.y << ' ' << l.key[0] << ' ' << l.key[1]
        << ' ' << l.key[2] << ' ' << Field(l.storage) << '\n';
  for (const StoryPage::Window& w : page.windows) out << "window " << w.id << ' ' << (w.visible ? 1 : 0) << '\n';
  out << "current " << page.currentWindow << '\n';
  out << "right " << page.rightClickMode << ' ' << (page.rightClickEnabled ? 1 : 0) << ' ' << Field(page.rightClickTarget)
      << ' ' << Field(page.rightClickStorage) << '\n';
  out << "music " << Field(page.music) << '\n';
  return out.str();
}

// Fills a local page and moves it to out only at the end, so a refused text leaves out as it was.
// Lines after the header may come in any order.
std::string KeptStory::Read(const std::string& text, StoryPage& out) {
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != kHeader) return "its first line is not \"" + std::string(kHeader) + "\"";
  StoryPage page;
  bool script = false, place = false;
  int number = 1;
  while (std::getline(lines, line)) {
    ++number;
    if (line.empty()) continue;
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    bool ok = false;
    if (kind == "script") {
      ok = !script && ReadField(words, page.script) && !page.script.empty();
      script = true;
    } else if (kind == "page") {
      ok = !place && ReadInt(words, page.offset, 0, kMostId) && ReadField(words, page.label);
      place = true;
    } else if (kind == "flag") {
      int value = 0;
      std::string name;
      ok = ReadInt(words, value, -kMostId, kMostId) && ReadField(words, name) && !name.empty();
      // A repeated flag keeps its last value. Storing before ok is tested changes nothing for the
      // caller, as a bad line drops the whole page.
      page.flags[name] = value;
    } else if (kind == "layer") {
      StoryPage::Layer l;
      ok = ReadInt(words, l.id, -kMostId, kMostId) && ReadFlag(words, l.visible) &&
           ReadInt(words, l.x, -kMostCoordinate, kMostCoordinate) && ReadInt(words, l.y, -kMostCoordinate, kMostCoordinate) &&
           ReadInt(words, l.key[0], 0, 255) && ReadInt(words, l.key[1], 0, 255) && ReadInt(words, l.key[2], 0, 255) &&
           ReadField(words, l.storage);
      page.layers.push_back(l);
    } else if (kind == "window") {
      StoryPage::Window w;
      ok = ReadInt(words, w.id, 0, kMostId) && ReadFlag(words, w.visible);
      page.windows.push_back(w);
    } else if (kind == "current") {
      ok = ReadInt(words, page.currentWindow, 0, kMostId);
    } else if (kind == "right") {
      ok = ReadInt(words, page.rightClickMode, 0, 1) && ReadFlag(words, page.rightClickEnabled) &&
           ReadField(words, page.rightClickTarget) && ReadField(words, page.rightClickStorage);
    } else if (kind == "music") {
      ok = ReadField(words, page.music);
    }
    std::string rest;
    // An unknown kind leaves ok false, and a word too many is refused as well.
    if (!ok || (words >> rest)) return "line " + std::to_string(number) + " cannot be read";
  }
  if (!script || !place) return "it does not say where the page is";
  out = std::move(page);
  return "";
}

bool KeptStory::Save(const std::string& path, const StoryPage& page) {
  return !path.empty() && WritePlayerFile(path, Write(page));
}

bool KeptStory::Load(const std::string& path, const ScriptStore& store, StoryPage& out, std::string& why) {
  why.clear();
  struct stat info {};
  // No file is the ordinary case of nothing kept, so why stays empty and nothing is set aside.
  if (path.empty() || stat(path.c_str(), &info) != 0) return false;
  // Read here rather than as the player's other files are, so a damaged one is told in one line
  // that also says where it went.
  std::string text;
  why = KeptFile::Read(path, kMostBytes, text);
  StoryPage page;
  if (why.empty()) why = Read(text, page);
  // A script still loading cannot be looked into: its page is taken on trust, and a label gone
  // from it ends the story where the engine jumps, as any missing label does.
  const Script* const script = why.empty() ? store.Find(page.script) : nullptr;
  if (why.empty() && script == nullptr) why = "its script " + page.script + " is not the game's";
  if (why.empty() && script->loaded) {
    // With no label the offset counts from the script's first command. A label at command 40 with
    // offset 5 needs at least 46 commands: with 45, 40 + 5 >= 45 and the page is refused.
    const size_t label = page.label.empty() ? 0 : script->FindLabel(page.label);
    if (label == Script::kNoLabel) why = "its script has no label " + page.label + " any more";
    else if (label + static_cast<size_t>(page.offset) >= script->commands.size()) why = "its page lies past its script's end";
  }
  if (why.empty()) {
    out = std::move(page);
    return true;
  }
  why = KeptFile::SetAside(path, "story page", "shown", why, "中断した物語は読めないため、別名で取っておきました");
  return false;
}

void KeptStory::Remove(const std::string& path) {
  if (!path.empty()) std::remove(path.c_str());
}
