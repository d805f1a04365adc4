// Text: faces found through fontconfig, Shift-JIS measured and drawn through SDL_ttf.
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdarg>
#include <cstdio>
#include <map>
#include <tuple>

#include "platform/Kit.h"
#include "platform/KitState.h"

namespace kit {

namespace {

// Limit for each font's own cache; reaching it empties the whole cache rather than evicting the
// oldest entry.
constexpr size_t kMaxCached = 4096;

// The cache owns its textures, so they are destroyed before the entries that point to them go. The
// font itself stays usable, and later draws fill the cache again.
void DropCache(Font& f) {
  for (auto& [key, texture] : f.cache) SDL_DestroyTexture(texture);
  f.cache.clear();
}

// The file of a face with Japanese glyphs: the named face when the machine has it and it can
// show Japanese, otherwise the best Japanese gothic face.
std::string FindFontFile(const std::string& faceUtf8) {
  std::string result;
  // Asks fontconfig for one family and stores the file path in result only on success. Fontconfig
  // answers with its closest face, which need not be the one named, so the glyph test decides
  // whether the answer is accepted.
  const auto match = [&](const char* family) -> bool {
    FcPattern* pattern = FcPatternCreate();
    if (family != nullptr && *family != '\0')
      FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult fcResult = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &fcResult);
    bool ok = false;
    if (found != nullptr) {
      FcCharSet* chars = nullptr;
      FcChar8* file = nullptr;
      // A face that cannot show hiragana is no use for this game's text.
      if (FcPatternGetCharSet(found, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, 0x3042) &&
          FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
        // The path belongs to the found pattern, so it is copied before that pattern is destroyed.
        result = reinterpret_cast<const char*>(file);
        ok = true;
      }
      FcPatternDestroy(found);
    }
    FcPatternDestroy(pattern);
    return ok;
  };
  if (match(faceUtf8.c_str())) return result;
  for (const char* fallback : {"IPAGothic", "IPAexGothic", "Noto Sans CJK JP", "VL Gothic", "sans-serif"})
    if (match(fallback)) return result;
  return "";
}

Font* FindFont(const int handle) { return Get().fonts.Find(handle); }

}  // namespace

// Draws one recorded text from a cached texture, making the texture on first use. A font that is
// gone, an empty text or a failed rendering draws nothing, and failures are not cached, so the
// next draw tries again.
void RenderText(const DrawOp& op, const std::string_view text) {
  State& s = Get();
  Font* f = FindFont(op.handle);
  if (f == nullptr || text.empty()) return;
  // Colour is part of the key because it is baked into the texture; position and opacity are
  // applied at each draw and stay out of it.
  const std::pair<std::string_view, unsigned int> key(text, op.colour);
  auto it = f->cache.find(key);
  if (it == f->cache.end()) {
    // Emptied before the new texture goes in, or that texture would be destroyed with the rest.
    if (f->cache.size() >= kMaxCached) DropCache(*f);
    const std::string utf8 = SjisToUtf8(text.data(), text.size());
    // The colour is packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0.
    const SDL_Color c{static_cast<Uint8>(op.colour >> 16), static_cast<Uint8>(op.colour >> 8),
                      static_cast<Uint8>(op.colour), 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f->ttf, utf8.c_str(), c);
    if (surface == nullptr) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(s.renderer, surface);
    SDL_FreeSurface(surface);
    if (texture == nullptr) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    it = f->cache.emplace(std::make_pair(std::string(text), op.colour), texture).first;
  }
  int w = 0, h = 0;
  SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
  // Set on every draw, since the same texture may last have been drawn with another opacity.
  SDL_SetTextureAlphaMod(it->second, static_cast<Uint8>(op.blendMode == DX_BLENDMODE_ALPHA ? op.blendParam : 255));
  const SDL_Rect dst{static_cast<int>(op.x), static_cast<int>(op.y), w, h};
  SDL_RenderCopy(s.renderer, it->second, nullptr, &dst);
}

}  // namespace kit

// Frees only the textures: handles, open faces and measured widths remain valid.
int ReleaseRenderedTexts() {
  // Texts drawn this frame are rendered from the record when it is presented, so they come
  // back then.
  kit::Get().fonts.ForEach([](kit::Font& f) { kit::DropCache(f); });
  return 0;
}

namespace kit {

void InitFonts() {
  // fontconfig reads its configuration when the first face is looked for, not at start: the
  // title's first frame draws no text.
  if (TTF_WasInit() == 0) TTF_Init();
}

// Textures and faces must go before TTF_Quit, and while the renderer that made the textures still
// exists.
void ShutdownFonts() {
  Get().fonts.ForEach([](Font& f) {
    DropCache(f);
    if (f.ttf != nullptr) TTF_CloseFont(f.ttf);
  });
  Get().fonts.Clear();
  TTF_Quit();
}

}  // namespace kit

int CreateFontToHandle(const char* face, const int size, const int thick, const int /*fontType*/,
                       const int /*charSet*/, const int /*edgeSize*/, const int /*italic*/, const int /*handle*/) {
  kit::State& s = kit::Get();
  if (!s.initialised || size <= 0) return -1;
  const std::string faceSjis = face != nullptr ? face : "";
  const std::string file = kit::FindFontFile(kit::SjisToUtf8(faceSjis));
  if (file.empty()) return -1;
  TTF_Font* ttf = TTF_OpenFont(file.c_str(), size);
  if (ttf == nullptr) return -1;
  // A thick of 6 stays regular and 7 turns bold; there are no steps between.
  if (thick >= 7) TTF_SetFontStyle(ttf, TTF_STYLE_BOLD);
  auto font = std::make_unique<kit::Font>();
  font->ttf = ttf;
  font->size = size;
  font->thick = thick;
  // Keeps the name as requested, not the face fontconfig chose, and GetFontStateToHandle reports
  // this one.
  font->face = faceSjis;
  return s.fonts.Add(std::move(font));
}

int DeleteFontToHandle(const int handle) {
  kit::Font* f = kit::FindFont(handle);
  if (f == nullptr) return -1;
  // What this frame drew with it reaches the back buffer before the font goes.
  kit::FlushDrawsUsing(handle);
  // Comes after the flush, because drawing pending texts can put new textures in the cache.
  kit::DropCache(*f);
  if (f->ttf != nullptr) TTF_CloseFont(f->ttf);
  kit::Get().fonts.Remove(handle);
  return 0;
}

int GetFontStateToHandle(char* faceOut, int* size, int* thick, const int fontHandle) {
  const kit::Font* f = kit::FindFont(fontHandle);
  if (f == nullptr) return -1;
  // No buffer size is passed, so faceOut must have room for the whole name and its terminator.
  if (faceOut != nullptr) f->face.copy(faceOut, f->face.size()), faceOut[f->face.size()] = '\0';
  if (size != nullptr) *size = f->size;
  if (thick != nullptr) *thick = f->thick;
  return 0;
}

// Measures the first len bytes, not characters, of a Shift-JIS text and remembers the width per
// font.
int GetDrawStringWidthToHandle(const char* sjisText, const int len, const int fontHandle, const int /*vertical*/) {
  kit::Font* f = kit::FindFont(fontHandle);
  if (f == nullptr || sjisText == nullptr || len < 0) return -1;
  const std::string_view key(sjisText, static_cast<size_t>(len));
  if (const auto known = f->widths.find(key); known != f->widths.end()) return known->second;
  const std::string utf8 = kit::SjisToUtf8(sjisText, static_cast<size_t>(len));
  int w = 0, h = 0;
  // An empty or unmeasurable text counts as width 0, and that result is remembered too.
  if (utf8.empty() || TTF_SizeUTF8(f->ttf, utf8.c_str(), &w, &h) != 0) w = 0;
  constexpr size_t kMostWidths = 4096;
  if (f->widths.size() >= kMostWidths) f->widths.clear();
  f->widths.emplace(key, w);
  return w;
}

int DrawFormatStringToHandle(const int x, const int y, const unsigned int colour, const int fontHandle,
                             const char* format, ...) {
  if (kit::FindFont(fontHandle) == nullptr || format == nullptr) return -1;
  char text[1024];
  va_list args;
  va_start(args, format);
  // Text beyond 1023 bytes is cut off, and the call still returns 0.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  kit::DrawOp op = kit::NewDrawOp(kit::DrawOp::Kind::Text, fontHandle, static_cast<float>(x), static_cast<float>(y));
  op.colour = colour;
  // Only records the draw; RenderText looks the font up again when the record is rendered.
  kit::RecordDraw(op, text);
  return 0;
}
