// Checks the generated data folder: every picture and sound the game, the album tables, the
// message windows and the story scripts can name is there, in the size its place needs, with
// the transparent colour where the table must show through and nowhere it must not.
// Plain file parsing only: BMP headers and pixels, PNG IHDR, Ogg pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kData = VELMORA_DATA_DIR;
const std::string kContent = std::string(VELMORA_SOURCE_DIR) + "/content";

std::vector<unsigned char> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t Le32(const std::vector<unsigned char>& b, const std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}
std::uint32_t Be32(const std::vector<unsigned char>& b, const std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
constexpr Rgb kBlack{0, 0, 0}, kGreen{0, 255, 0}, kRed{255, 0, 0};

// A 24-bit uncompressed BMP, as the game's loader reads it.
struct Bmp {
  int width = 0, height = 0;
  std::vector<unsigned char> bytes;
  std::size_t offset = 0, rowBytes = 0;
  bool bottomUp = true;

  Rgb At(const int x, const int y) const {
    const int row = bottomUp ? height - 1 - y : y;
    const std::size_t at = offset + static_cast<std::size_t>(row) * rowBytes + static_cast<std::size_t>(x) * 3;
    return {bytes[at + 2], bytes[at + 1], bytes[at]};
  }
};

std::optional<Bmp> ReadBmp(const std::string& path) {
  Bmp bmp;
  bmp.bytes = ReadAll(path);
  const auto& b = bmp.bytes;
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
  if (b[28] != 24 || Le32(b, 30) != 0) return std::nullopt;  // 24 bits, BI_RGB
  bmp.offset = Le32(b, 10);
  bmp.width = static_cast<int>(Le32(b, 18));
  const auto rawHeight = static_cast<std::int32_t>(Le32(b, 22));
  bmp.bottomUp = rawHeight > 0;
  bmp.height = rawHeight > 0 ? rawHeight : -rawHeight;
  bmp.rowBytes = (static_cast<std::size_t>(bmp.width) * 3 + 3) & ~std::size_t{3};
  if (b.size() < bmp.offset + bmp.rowBytes * bmp.height) return std::nullopt;
  return bmp;
}

// Width and height from a PNG's IHDR, or nothing when the file is not a PNG.
std::optional<std::pair<int, int>> PngSize(const std::string& path) {
  const auto b = ReadAll(path);
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (b.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), b.begin())) return std::nullopt;
  if (std::string(b.begin() + 12, b.begin() + 16) != "IHDR") return std::nullopt;
  return std::make_pair(static_cast<int>(Be32(b, 16)), static_cast<int>(Be32(b, 20)));
}

// Seconds of audio in an Ogg Vorbis file (last granule position over the rate), or nothing.
std::optional<double> OggSeconds(const std::string& path) {
  const auto b = ReadAll(path);
  // The first page carries only the identification header: "\x01vorbis", version, channels, rate.
  if (b.size() < 58 || std::string(b.begin(), b.begin() + 4) != "OggS") return std::nullopt;
  if (b[28] != 1 || std::string(b.begin() + 29, b.begin() + 35) != "vorbis") return std::nullopt;
  const std::uint32_t rate = Le32(b, 40);
  if (rate == 0) return std::nullopt;
  std::int64_t granule = -1;
  for (std::size_t at = 0; at + 14 <= b.size(); ++at) {
    if (b[at] == 'O' && b[at + 1] == 'g' && b[at + 2] == 'g' && b[at + 3] == 'S') {
      std::int64_t g = 0;
      for (int i = 7; i >= 0; --i) g = (g << 8) | b[at + 6 + i];
      if (g > 0) granule = g;
    }
  }
  if (granule <= 0) return std::nullopt;
  return static_cast<double>(granule) / rate;
}

struct Probe {
  int x, y;
  bool transparent;  // the pixel must be the key colour (true) or must not be (false)
};

struct PictureCase {
  std::string file;      // below the data folder
  int width, height;
  std::optional<Rgb> key;  // BMPs: the colour the picture is loaded with
  bool holeFree;         // not a single pixel of the key colour
  std::vector<Probe> probes;
};

std::string Key(const std::string& key, const int index) { return "graphic/" + key + std::to_string(index) + ".bmp"; }

// Corners transparent, the middle solid: cards, panels, banners, buttons.
std::vector<Probe> Rounded(const int w, const int h) { return {{0, 0, true}, {w - 1, h - 1, true}, {w / 2, h / 2, false}}; }

// The graphics registry: every key and index it loads, with the colour each is loaded with,
// sized for their places. Seventeen rows of keys come to 86 files.
std::vector<PictureCase> RegistryCases() {
  std::vector<PictureCase> cases;
  for (int d = 0; d <= 9; ++d) {
    cases.push_back({Key("ic_s", d), 14, 20, kBlack, false, {{0, 0, true}, {7, 3, false}}});
    cases.push_back({Key("ic_t", d), 14, 20, kBlack, false, {{0, 0, true}, {7, 3, false}}});
  }
  cases.push_back({Key("cg_b", 0), 800, 600, kGreen, true, {}});
  cases.push_back({Key("cg_b", 1), 800, 600, kGreen, true, {}});
  // Result pictures leave the table visible above and below their band.
  for (int i = 0; i < 2; ++i) cases.push_back({Key("cg_w", i), 800, 600, kGreen, false, {{400, 40, true}, {400, 300, false}}});
  for (int i = 0; i < 3; ++i) cases.push_back({Key("cg_ph", i), 105, 30, kGreen, false, Rounded(105, 30)});
  cases.push_back({"graphic/cg_cb.bmp", 54, 86, kGreen, false, Rounded(54, 86)});
  for (int id = 0; id < 16; ++id) {
    cases.push_back({Key("cg_c", id), 54, 86, kGreen, false, Rounded(54, 86)});
    cases.push_back({Key("cg_cp", id), 250, 400, kGreen, false, Rounded(250, 400)});
  }
  cases.push_back({"graphic/cg_cm.bmp", 22, 32, kGreen, false, {{0, 0, true}, {11, 16, false}}});
  for (int id = 0; id <= 5; ++id) {
    cases.push_back({Key("cg_fc", id), 105, 78, kGreen, false, Rounded(105, 78)});
    cases.push_back({Key("cg_fm", id), 140, 140, kGreen, false, Rounded(140, 140)});
    cases.push_back({Key("cg_ft", id), 380, 110, kGreen, false, {{0, 0, true}, {379, 0, true}, {200, 55, false}}});
  }
  cases.push_back({"graphic/cg_sec_btn.bmp", 200, 100, kGreen, false, Rounded(200, 100)});
  // The level marker is a ring: the button's label shows through its middle.
  cases.push_back({"graphic/cg_sec_cir.bmp", 62, 35, kGreen, false, {{0, 0, true}, {31, 17, true}, {31, 2, false}}});
  // Cut-ins keep the players' column clear (a target is clicked there); the veil and the
  // prompt layer do too, the veil covering the rest of the table.
  const std::vector<Probe> cutin{{700, 300, true}, {200, 260, false}};
  cases.push_back({Key("cg_cic", 12), 800, 600, kGreen, false, cutin});
  cases.push_back({Key("cg_cic", 13), 800, 600, kRed, false, cutin});
  cases.push_back({Key("cg_cic", 15), 800, 600, kRed, false, cutin});
  cases.push_back({Key("cg_cil", 0), 800, 600, kRed, false, {{650, 300, true}, {300, 100, true}}});
  cases.push_back({Key("cg_cil", 1), 800, 600, kRed, false, {{650, 300, true}, {100, 300, false}}});
  return cases;
}

// Message windows (frame with green middle, opaque back panel) at the three styles' sizes.
std::vector<PictureCase> WindowCases() {
  std::vector<PictureCase> cases;
  const std::array<std::array<int, 2>, 3> sizes{{{780, 193}, {510, 290}, {350, 155}}};
  for (int s = 0; s < 3; ++s) {
    const int w = sizes[s][0], h = sizes[s][1];
    char base[64];
    std::snprintf(base, sizeof base, "graphic/NOVEL/frame%03d", s);
    cases.push_back({std::string(base) + ".bmp", w, h, kGreen, false, {{0, 0, true}, {w / 2, h / 2, true}, {w / 2, 1, false}}});
    cases.push_back({std::string(base) + "b.bmp", w, h, kGreen, false, {{0, 0, true}, {w / 2, h / 2, false}, {w / 2, 3, false}}});
  }
  return cases;
}

// Title, album backgrounds, thumbnail pairs and gallery pictures, as the album tables name them.
std::vector<PictureCase> MenuCases() {
  std::vector<PictureCase> cases{{"graphic/title.png", 800, 600, {}, false, {}},
                                 {"graphic/icon.png", 64, 64, {}, false, {}},
                                 {"graphic/album/mode0.png", 800, 600, {}, false, {}},
                                 {"graphic/album/mode1.png", 800, 600, {}, false, {}},
                                 {"graphic/album/mode2.png", 800, 600, {}, false, {}}};
  // The desktop's icon at each size of the icon theme, drawn beside the data folder.
  for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    cases.push_back({"../icons/hicolor/" + size + "/apps/velmora.png", side, side, {}, false, {}});
  }
  const int counts[6][5] = {{5, 5, 6, 4, 5}, {10, 8, 8, 8, 4}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 0, 0, 0, 0}};
  for (int page = 1; page <= 6; ++page) {
    for (int slot = 0; slot < 5; ++slot) {
      if (counts[page - 1][slot] == 0) continue;
      const std::string thumb = "graphic/album/thumb" + std::to_string(page) + "0" + std::to_string(slot);
      cases.push_back({thumb + ".png", 200, 150, {}, false, {}});
      cases.push_back({thumb + "b.png", 200, 150, {}, false, {}});
      for (int n = 0; n < counts[page - 1][slot]; ++n)
        cases.push_back({"graphic/CG/CG" + std::to_string(page) + std::to_string(slot) + std::to_string(n) + ".png",
                         800, 600, {}, false, {}});
    }
  }
  return cases;
}

struct ListedName {
  std::string path;  // "data/..."
  int width = 0, height = 0;
  std::string note;
};

// content/media-names.txt: path, WxH (or "-" for a sound), description. Missing file: nothing.
std::vector<ListedName> MediaList() {
  std::vector<ListedName> names;
  std::ifstream in(kContent + "/media-names.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    ListedName n;
    std::string size;
    if (!std::getline(fields, n.path, '\t') || !std::getline(fields, size, '\t')) continue;
    std::getline(fields, n.note);
    if (n.path.rfind("data/", 0) != 0) continue;
    if (size != "-" && std::sscanf(size.c_str(), "%dx%d", &n.width, &n.height) != 2) continue;
    names.push_back(n);
  }
  return names;
}

struct ScriptNames {
  std::vector<std::string> pictures;  // "data/..." paths of "image" tags
  std::vector<std::string> music;     // names of "sound" tags (music)
  std::vector<std::string> effects;   // keys of "sound" tags with knd SE
};

// Walks every tag of the shipped scripts; only "image" and "sound" name media.
ScriptNames NamesInScripts() {
  ScriptNames found;
  const std::filesystem::path folder = kContent + "/script";
  if (!std::filesystem::is_directory(folder)) return found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const auto bytes = ReadAll(entry.path().string());
    const std::string text(bytes.begin(), bytes.end());
    for (std::size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
      const std::size_t close = text.find_first_of("]\n", open);
      std::string body = text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
      for (char& c : body)
        if (c == '=' || c == '"' || c == '\t' || c == '\r') c = ' ';
      std::istringstream words(body);
      std::vector<std::string> tokens{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
      std::map<std::string, std::string> attributes;
      for (std::size_t i = 1; i + 1 < tokens.size(); i += 2) attributes[tokens[i]] = tokens[i + 1];
      if (tokens.empty() || attributes["storage"].empty()) continue;
      if (tokens[0] == "image") found.pictures.push_back(attributes["storage"]);
      if (tokens[0] == "sound") (attributes["knd"] == "SE" ? found.effects : found.music).push_back(attributes["storage"]);
    }
  }
  return found;
}

std::optional<Rgb> KeyNamedBy(const ListedName& n) {
  if (n.note.find("#00FF00") != std::string::npos && n.note.find("transparent") != std::string::npos) return kGreen;
  if (n.path.find("/chara/") != std::string::npos) return kBlack;
  return std::nullopt;
}

void CheckPicture(const PictureCase& c) {
  SCOPED_TRACE(c.file);
  const std::string path = kData + "/" + c.file;
  ASSERT_TRUE(std::filesystem::exists(path)) << "missing";
  if (c.file.size() > 4 && c.file.substr(c.file.size() - 4) == ".png") {
    const auto size = PngSize(path);
    ASSERT_TRUE(size.has_value()) << "not a PNG";
    EXPECT_EQ(size->first, c.width);
    EXPECT_EQ(size->second, c.height);
    return;
  }
  const auto bmp = ReadBmp(path);
  ASSERT_TRUE(bmp.has_value()) << "not a 24-bit uncompressed BMP";
  ASSERT_EQ(bmp->width, c.width);
  ASSERT_EQ(bmp->height, c.height);
  if (!c.key) return;
  for (const Probe& p : c.probes)
    EXPECT_EQ(bmp->At(p.x, p.y) == *c.key, p.transparent) << "at (" << p.x << ", " << p.y << ")";
  if (c.holeFree) {
    int holes = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) holes += bmp->At(x, y) == *c.key;
    EXPECT_EQ(holes, 0) << "pixels of the transparent colour in a picture that must show none";
  }
}

TEST(MediaCheck, EveryPictureFitsItsPlaceAndKey) {
  std::vector<PictureCase> cases = RegistryCases();
  ASSERT_EQ(cases.size(), 86u);
  for (auto* more : {WindowCases, MenuCases}) {
    const auto extra = more();
    cases.insert(cases.end(), extra.begin(), extra.end());
  }
  // The media list gives each story picture's size; sprites have their key in the corner.
  std::map<std::string, bool> listed;
  for (const ListedName& n : MediaList()) {
    if (n.width == 0) continue;
    listed[n.path] = true;
    const auto key = KeyNamedBy(n);
    std::vector<Probe> probes;
    if (key) probes = {{0, 0, true}, {n.width - 1, 0, true}};
    cases.push_back({n.path.substr(5), n.width, n.height, key, false, probes});
  }
  for (const PictureCase& c : cases) CheckPicture(c);
  // Every picture a script shows exists, and the media list knows it (so it has a size).
  for (const std::string& path : NamesInScripts().pictures) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(listed.count(path)) << "named by a script but not in the media list";
    EXPECT_TRUE(std::filesystem::exists(kData + "/" + path.substr(path.rfind("data/", 0) == 0 ? 5 : 0)));
  }
}

// The cost on every small face is dark ink standing tall in its coin: at the table's size a
// squeezed 8 was read as a B. The coin sits lower on the two faces whose names take two lines.
TEST(MediaCheck, EverySmallFacesCostStandsTallEnoughToRead) {
  constexpr int kCoinX = 11, kCoinY = 25, kTwoLineDrop = 7, kInside = 7;
  constexpr int kLeastHeight = 9, kLeastWidth = 5;
  for (int id = 0; id < 16; ++id) {
    SCOPED_TRACE(id);
    const auto bmp = ReadBmp(kData + "/" + Key("cg_c", id));
    ASSERT_TRUE(bmp.has_value());
    const int cy = kCoinY + (id == 6 || id == 13 ? kTwoLineDrop : 0);
    int top = 99, bottom = -1, left = 99, right = -1;
    for (int y = cy - kInside; y <= cy + kInside; ++y)
      for (int x = kCoinX - kInside; x <= kCoinX + kInside; ++x) {
        const double dx = x + 0.5 - kCoinX, dy = y + 0.5 - cy;
        const Rgb c = bmp->At(x, y);
        // Darker than the coin's rim: the figure's ink itself, not its soft edge.
        if (dx * dx + dy * dy > kInside * kInside || c.r + c.g + c.b >= 160) continue;
        top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
      }
    EXPECT_GE(bottom - top + 1, kLeastHeight);
    EXPECT_GE(right - left + 1, kLeastWidth);
  }
}

TEST(MediaCheck, EverySoundIsVorbisOfAFittingLength) {
  struct SoundCase {
    std::string file;
    double minSeconds, maxSeconds;
  };
  std::vector<SoundCase> cases;
  for (const char* key : {"select", "enter", "cancel", "card_draw", "card_shuffle", "card_dis", "card_buy", "card_use",
                          "card_effect_b", "card_effect_s", "card_effect_p", "cg_win", "cg_lose"})
    cases.push_back({std::string("sound/") + key + ".ogg", 0.05, 4.0});
  // Tracks loop: long enough not to tire, short enough to load quickly.
  for (const char* name : {"Rebellion", "bgm_0", "bgm_1", "bgm_2", "bgm_3", "Corvanne"})
    cases.push_back({std::string("sound/BGM/") + name + ".ogg", 30.0, 90.0});
  for (const ListedName& n : MediaList()) {
    if (n.width != 0 || n.path.rfind("data/sound/", 0) != 0) continue;
    const bool music = n.path.rfind("data/sound/BGM/", 0) == 0;
    cases.push_back({n.path.substr(5), music ? 30.0 : 0.05, music ? 90.0 : 4.0});
  }
  const ScriptNames scripts = NamesInScripts();
  for (const std::string& name : scripts.music) cases.push_back({"sound/BGM/" + name + ".ogg", 30.0, 90.0});
  for (const std::string& key : scripts.effects) cases.push_back({"sound/" + key + ".ogg", 0.05, 4.0});

  for (const SoundCase& c : cases) {
    SCOPED_TRACE(c.file);
    const auto seconds = OggSeconds(kData + "/" + c.file);
    ASSERT_TRUE(seconds.has_value()) << "missing or not Ogg Vorbis";
    EXPECT_GE(*seconds, c.minSeconds);
    EXPECT_LE(*seconds, c.maxSeconds);
  }
}

}  // namespace

namespace {

// A UTF-8 literal as bytes: the tests are compiled to Shift-JIS, the generator's record is UTF-8.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

bool StartsWithAny(const std::string& line, const std::vector<std::string>& set) {
  for (const std::string& s : set)
    if (line.compare(0, s.size(), s) == 0) return true;
  return false;
}

bool EndsWithAny(const std::string& line, const std::vector<std::string>& set) {
  for (const std::string& s : set)
    if (line.size() >= s.size() && line.compare(line.size() - s.size(), s.size(), s) == 0) return true;
  return false;
}

}  // namespace

// The generator records every line its lettering set (card names, rules texts, the table's rule);
// each is held to the Japanese line-break rules, and every card name to a legible size on its
// small face.
TEST(MediaCheck, LetteringFollowsTheLineBreakRulesAndNamesStayLegible) {
  std::ifstream in(std::string(VELMORA_BINARY_DIR) + "/tools/mediagen/lettering.txt");
  ASSERT_TRUE(in) << "no lettering record beside the media stamp";
  struct Set {
    double size = 0;
    std::vector<std::string> lines;
  };
  std::map<std::string, Set> sets;
  for (std::string row; std::getline(in, row);) {
    std::istringstream fields(row);
    std::string what, size, number, line;
    std::getline(fields, what, '\t');
    std::getline(fields, size, '\t');
    std::getline(fields, number, '\t');
    std::getline(fields, line);
    Set& set = sets[what];
    set.size = std::stod(size);
    const std::size_t n = std::stoul(number);
    if (set.lines.size() <= n) set.lines.resize(n + 1);
    set.lines[n] = line;
  }
  const std::vector<std::string> noStart = {Utf8(u8"、"), Utf8(u8"。"), Utf8(u8"）"), Utf8(u8"」"), Utf8(u8"』"),
                                            Utf8(u8"ー"), Utf8(u8"ゃ"), Utf8(u8"ゅ"), Utf8(u8"ょ"), Utf8(u8"っ"),
                                            Utf8(u8"ぁ"), Utf8(u8"ぃ"), Utf8(u8"ぅ"), Utf8(u8"ぇ"), Utf8(u8"ぉ"),
                                            Utf8(u8"ャ"), Utf8(u8"ュ"), Utf8(u8"ョ"), Utf8(u8"ッ"), Utf8(u8"ァ"),
                                            Utf8(u8"ィ"), Utf8(u8"ゥ"), Utf8(u8"ェ"), Utf8(u8"ォ"), "!", "?", ")", ","};
  const std::vector<std::string> noEnd = {Utf8(u8"（"), Utf8(u8"「"), Utf8(u8"『"), "("};
  const std::vector<std::string> digits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (int id = 0; id < 16; ++id) {
    EXPECT_TRUE(sets.count("face/" + std::to_string(id))) << "card " << id << " name not recorded";
    EXPECT_TRUE(sets.count("rules/" + std::to_string(id))) << "card " << id << " rules not recorded";
  }
  for (const auto& [what, set] : sets) {
    for (std::size_t i = 0; i < set.lines.size(); ++i) {
      const std::string& line = set.lines[i];
      EXPECT_FALSE(line.empty()) << what << " line " << i;
      if (i > 0) {
        EXPECT_FALSE(StartsWithAny(line, noStart)) << what << " line " << i << ": " << line;
      }
      if (i + 1 < set.lines.size()) {
        EXPECT_FALSE(EndsWithAny(line, noEnd)) << what << " line " << i << ": " << line;
        // A number stays with its counter and its sign: "4位", "+2".
        EXPECT_FALSE(EndsWithAny(line, digits) || EndsWithAny(line, {"+"})) << what << " line " << i << ": " << line;
      }
    }
    if (what.rfind("face/", 0) == 0) {
      EXPECT_GE(set.size, 9.2) << what << " is squeezed";
      EXPECT_LE(set.lines.size(), 2u) << what;
    }
  }
  // The two longest names take two lines, split where the words meet.
  EXPECT_EQ(sets["face/6"].lines, (std::vector<std::string>{Utf8(u8"にぎやかな"), Utf8(u8"広場")}));
  EXPECT_EQ(sets["face/13"].lines, (std::vector<std::string>{Utf8(u8"いたずら"), Utf8(u8"妖精")}));
}
