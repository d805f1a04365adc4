// Pictures: loading with the colour key, drawing with blend modes, boxes and colours.
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "platform/FaultReport.h"
#include "platform/Kit.h"
#include "platform/KitData.h"
#include "platform/KitState.h"

namespace {

kit::Picture* FindPicture(const int handle) { return kit::Get().pictures.Find(handle); }

// Copies the picture with every pixel of the key colour made see-through; alpha a PNG already
// has is kept. keyedAny tells whether any pixel had the key colour, shown surrounds the pixels
// left visible.
SDL_Surface* KeyedCopy(SDL_Surface* source, const Uint8 r, const Uint8 g, const Uint8 b, bool* keyedAny,
                       SDL_Rect* shown) {
  SDL_Surface* keyed = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
  if (keyed == nullptr) return nullptr;
  SDL_LockSurface(keyed);
  const Uint32 rgbKey = (static_cast<Uint32>(r) << 16) | (static_cast<Uint32>(g) << 8) | b;
  int left = keyed->w, right = -1, top = keyed->h, bottom = -1;
  for (int y = 0; y < keyed->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(keyed->pixels) + static_cast<size_t>(y) * static_cast<size_t>(keyed->pitch));
    for (int x = 0; x < keyed->w; ++x) {
      if ((row[x] & 0x00FFFFFFu) == rgbKey) {
        row[x] = rgbKey;  // alpha 0
        *keyedAny = true;
      }
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  SDL_UnlockSurface(keyed);
  *shown = right < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
  return keyed;
}

// The largest side a picture may have: what the renderer can hold as one texture, and never
// more than 8192 pixels, so a damaged header cannot make the game decode gigabytes.
int LargestSide() {
  constexpr int kLimit = 8192;
  SDL_RendererInfo info{};
  const kit::State& s = kit::Get();
  if (s.renderer == nullptr || SDL_GetRendererInfo(s.renderer, &info) != 0) return kLimit;
  int side = kLimit;
  if (info.max_texture_width > 0) side = std::min(side, info.max_texture_width);
  if (info.max_texture_height > 0) side = std::min(side, info.max_texture_height);
  return side;
}

// The size a PNG or BMP file claims in its header, read before anything is decoded (the stream
// is put back at its start); false for other formats and for files too short to tell.
bool HeaderSize(SDL_RWops* file, long long* width, long long* height) {
  unsigned char h[26] = {};
  const size_t got = SDL_RWread(file, h, 1, sizeof h);
  SDL_RWseek(file, 0, RW_SEEK_SET);
  const auto big = [&](const int at) {
    return (static_cast<long long>(h[at]) << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3];
  };
  const auto little = [&](const int at, const int bytes) {
    unsigned long v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | h[at + i];
    return bytes == 2 ? static_cast<long long>(static_cast<int16_t>(v)) : static_cast<long long>(static_cast<int32_t>(v));
  };
  if (got >= 24 && h[0] == 0x89 && h[1] == 'P' && h[2] == 'N' && h[3] == 'G') {
    *width = big(16);
    *height = big(20);
    return true;
  }
  if (got >= 26 && h[0] == 'B' && h[1] == 'M') {
    const int bytes = little(14, 4) == 12 ? 2 : 4;  // the oldest header keeps 16-bit sizes
    *width = std::llabs(little(18, bytes));
    *height = std::llabs(little(18 + bytes, bytes));  // negative for top-down rows
    return true;
  }
  return false;
}

// The most pixels a picture may have: over four times the largest the game shows (800x600), so
// that a picture within the side limit (8192x8192 is 256 MB once decoded) cannot take the
// memory of hundreds of real ones.
constexpr long long kMostPixels = 2048LL * 1024;

// False, with the reason reported, when the picture is larger than the game will hold.
bool SizeAllowed(const char* path, const long long width, const long long height) {
  const int side = LargestSide();
  if (width > side || height > side) {
    ReportFault(std::string(path) + ": " + std::to_string(width) + "x" + std::to_string(height) +
                " pixels, larger than " + std::to_string(side) + "x" + std::to_string(side) + "; not loaded");
    return false;
  }
  if (width * height <= kMostPixels) return true;
  ReportFault(std::string(path) + ": " + std::to_string(width) + "x" + std::to_string(height) + " pixels, more than " +
              std::to_string(kMostPixels) + " in all; not loaded");
  return false;
}

// The picture as stored, for the one draw the see-through version cannot stand in for: blended
// without transparency, where its key-colour pixels must show. Few pictures are ever drawn so,
// so it is made from the file the first time one is, rather than kept for every picture.
SDL_Texture* OpaqueTexture(kit::Picture& p) {
  if (p.opaque != nullptr) return p.opaque;
  SDL_Surface* surface = IMG_Load_RW(kit::OpenData(p.path), 1);
  if (surface == nullptr) return p.keyed;
  p.opaque = SDL_CreateTextureFromSurface(kit::Get().renderer, surface);
  SDL_FreeSurface(surface);
  return p.opaque != nullptr ? p.opaque : p.keyed;
}

void DestroyPicture(kit::Picture& p) {
  if (p.keyed != nullptr) SDL_DestroyTexture(p.keyed);
  if (p.opaque != nullptr) SDL_DestroyTexture(p.opaque);
  p.keyed = p.opaque = nullptr;
}

int Draw(const float x, const float y, const int handle, const int transFlag, const bool subPixel) {
  if (FindPicture(handle) == nullptr) return -1;
  kit::DrawOp op = kit::NewDrawOp(kit::DrawOp::Kind::Picture, handle, x, y);
  op.subPixel = subPixel;
  op.trans = transFlag != FALSE;
  kit::RecordDraw(op);
  return 0;
}

}  // namespace

namespace kit {

void InitPictures() {
  State& s = Get();
  s.transRed = s.transGreen = s.transBlue = 0;
  s.blendMode = DX_BLENDMODE_NOBLEND;
  s.blendParam = 255;
}

void RenderPicture(const DrawOp& op, std::string_view /*text*/) {
  Picture* p = FindPicture(op.handle);
  State& s = Get();
  if (p == nullptr) return;
  const bool alpha = op.blendMode == DX_BLENDMODE_ALPHA;
  SDL_Texture* texture = !op.trans && alpha && p->keyedAny ? OpaqueTexture(*p) : p->keyed;
  if (texture == nullptr) return;
  SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(alpha ? op.blendParam : 255));
  SDL_SetTextureBlendMode(texture, op.trans || alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  const SDL_FRect dst{op.x, op.y, static_cast<float>(p->width), static_cast<float>(p->height)};
  SDL_RenderCopyF(s.renderer, texture, nullptr, &dst);
}

void RenderBox(const DrawOp& op, std::string_view /*text*/) {
  State& s = Get();
  const bool alpha = op.blendMode == DX_BLENDMODE_ALPHA;
  SDL_SetRenderDrawBlendMode(s.renderer, alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(s.renderer, static_cast<Uint8>(op.colour >> 16), static_cast<Uint8>(op.colour >> 8),
                         static_cast<Uint8>(op.colour), static_cast<Uint8>(alpha ? op.blendParam : 255));
  const int x1 = static_cast<int>(op.x), y1 = static_cast<int>(op.y);
  const SDL_Rect rect{x1, y1, op.x2 - x1, op.y2 - y1};
  if (op.fill) SDL_RenderFillRect(s.renderer, &rect);
  else SDL_RenderDrawRect(s.renderer, &rect);
}

void ShutdownPictures() {
  Get().pictures.ForEach([](Picture& p) { DestroyPicture(p); });
  Get().pictures.Clear();
}

}  // namespace kit

int LoadGraph(const char* path, const int /*notUse3D*/) {
  kit::State& s = kit::Get();
  if (!s.initialised || path == nullptr) return -1;
  SDL_RWops* file = kit::OpenData(path);
  if (file == nullptr) return -1;  // said why already
  long long claimedWidth = 0, claimedHeight = 0;
  if (HeaderSize(file, &claimedWidth, &claimedHeight) && !SizeAllowed(path, claimedWidth, claimedHeight)) {
    SDL_RWclose(file);
    return -1;
  }
  SDL_Surface* surface = IMG_Load_RW(file, 1);
  if (surface == nullptr) {
    ReportFault(std::string(path) + ": cannot decode: " + IMG_GetError());
    return -1;
  }
  // Formats whose header was not read are held to the same limit once decoded.
  if (!SizeAllowed(path, surface->w, surface->h)) {
    SDL_FreeSurface(surface);
    return -1;
  }
  auto picture = std::make_unique<kit::Picture>();
  picture->width = surface->w;
  picture->height = surface->h;
  picture->path = path;
  picture->shown = {0, 0, surface->w, surface->h};
  if (s.renderer != nullptr) {
    // The see-through version is made now, with the key colour in force at load time. It serves
    // opaque draws too: without blending it shows its pixels as stored, and a picture with no
    // pixel of the key colour is the same either way.
    bool keyedAny = false;
    if (SDL_Surface* keyed = KeyedCopy(surface, s.transRed, s.transGreen, s.transBlue, &keyedAny, &picture->shown)) {
      picture->keyed = SDL_CreateTextureFromSurface(s.renderer, keyed);
      SDL_FreeSurface(keyed);
    }
    picture->keyedAny = keyedAny;
    if (picture->keyed == nullptr) {
      ReportFault(std::string(path) + ": cannot be drawn: " + SDL_GetError());
      DestroyPicture(*picture);
      SDL_FreeSurface(surface);
      return -1;
    }
  }
  SDL_FreeSurface(surface);
  return s.pictures.Add(std::move(picture));
}

int DeleteGraph(const int handle) {
  kit::Picture* p = FindPicture(handle);
  if (p == nullptr) return -1;
  // What this frame drew with it reaches the back buffer before the picture goes.
  kit::FlushDrawsUsing(handle);
  DestroyPicture(*p);
  kit::Get().pictures.Remove(handle);
  return 0;
}

int SetTransColor(const int red, const int green, const int blue) {
  kit::State& s = kit::Get();
  s.transRed = static_cast<Uint8>(red);
  s.transGreen = static_cast<Uint8>(green);
  s.transBlue = static_cast<Uint8>(blue);
  return 0;
}

int GetTransColor(int* const red, int* const green, int* const blue) {
  const kit::State& s = kit::Get();
  *red = s.transRed;
  *green = s.transGreen;
  *blue = s.transBlue;
  return 0;
}

int GetGraphSize(const int handle, int* width, int* height) {
  const kit::Picture* p = FindPicture(handle);
  if (p == nullptr) return -1;
  if (width != nullptr) *width = p->width;
  if (height != nullptr) *height = p->height;
  return 0;
}

int DrawGraph(const int x, const int y, const int handle, const int transFlag) {
  // No handle (0) or a failed load (-1) is turned away before any lookup: a table whose
  // pictures are absent draws such handles for every card of every frame.
  if (handle <= 0) return -1;
  return Draw(static_cast<float>(x), static_cast<float>(y), handle, transFlag, false);
}

int DrawGraphF(const float x, const float y, const int handle, const int transFlag) {
  if (handle <= 0) return -1;
  return Draw(x, y, handle, transFlag, true);
}

int SetDrawBlendMode(const int mode, const int param) {
  kit::State& s = kit::Get();
  s.blendMode = mode == DX_BLENDMODE_ALPHA ? DX_BLENDMODE_ALPHA : DX_BLENDMODE_NOBLEND;
  s.blendParam = param < 0 ? 0 : (param > 255 ? 255 : param);
  return 0;
}

int DrawBox(const int x1, const int y1, const int x2, const int y2, const unsigned int colour, const int fillFlag) {
  if (!kit::Get().initialised) return -1;
  kit::DrawOp op = kit::NewDrawOp(kit::DrawOp::Kind::Box, 0, static_cast<float>(x1), static_cast<float>(y1));
  op.x2 = x2;
  op.y2 = y2;
  op.colour = colour;
  op.fill = fillFlag != FALSE;
  kit::RecordDraw(op);
  return 0;
}

unsigned int GetColor(const int red, const int green, const int blue) {
  return (static_cast<unsigned int>(red & 0xFF) << 16) | (static_cast<unsigned int>(green & 0xFF) << 8) |
         static_cast<unsigned int>(blue & 0xFF);
}
