/*
 * Turns a cairo canvas into BMP or PNG files and settles what becomes of transparency. Both keyed
 * formats take the same path: flush the surface, pass each pixel through Resolve to blend it over
 * the matte and test its coverage, then write either the key colour or the blended colour nudged
 * off the keys by AvoidKeys. SavePngWithAlpha skips all of that and lets cairo write the canvas as
 * it is. Missing folders are created before a file is opened, and failures to open or write are
 * thrown as runtime_error.
 */
#include "Picture.h"

#include "Palette.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

// Half-covered pixels count as drawn from this coverage on; below it they are holes.
constexpr int kCoverageThreshold = 128;

// The three colours the game ever keys on. An opaque pixel that lands on one of them by
// accident (a black outline, a pure red blob) would punch a hole, so it is moved by one step.
Rgb AvoidKeys(Rgb c) {
  if (c == Rgb{0, 0, 0}) return {1, 1, 1};
  if (c == Rgb{0, 255, 0}) return {0, 254, 0};
  if (c == Rgb{255, 0, 0}) return {254, 0, 0};
  return c;
}

// When covered is false the colour is ignored and the key is written in its place.
struct Pixel {
  Rgb colour;
  bool covered;
};

// Reads one premultiplied ARGB pixel and blends it over the matte.
Pixel Resolve(const std::uint32_t argb, const Rgb matte, const int threshold) {
  // Cairo keeps each pixel as one native-endian 32-bit word with alpha in the top byte, so shifts
  // work on any byte order.
  const int a = static_cast<int>(argb >> 24);
  if (a == 255)
    return {{static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8), static_cast<std::uint8_t>(argb)}, true};
  const int r = static_cast<int>((argb >> 16) & 0xff);
  const int g = static_cast<int>((argb >> 8) & 0xff);
  const int b = static_cast<int>(argb & 0xff);
  // The channel is already multiplied by alpha, so only the matte is scaled, and the 127 rounds to
  // nearest. With a = 128, a channel of 100 over a matte of 50 gives 100 + 6477 / 255 = 125. A
  // premultiplied channel is at most a, so the sum stays within 255.
  auto over = [a](const int premultiplied, const int back) {
    return static_cast<std::uint8_t>(premultiplied + (back * (255 - a) + 127) / 255);
  };
  // A threshold of 0 makes even a fully transparent pixel count as covered, and it then shows the
  // plain matte.
  return {{over(r, matte.r), over(g, matte.g), over(b, matte.b)}, a >= threshold};
}

// Lowest byte first whatever the host's order, as BMP requires: 54 in four bytes becomes 54, 0, 0,
// 0.
void WriteLe(std::vector<std::uint8_t>& out, const std::uint32_t value, const int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  MakeParentFolders(path);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (std::fclose(f) != 0 || !ok) throw std::runtime_error("cannot write " + path);
}

}  // namespace

// surface_ must stay declared before cr_, since members are initialised in declaration order and
// the context is made from the surface. A new surface starts fully transparent.
Picture::Picture(const int width, const int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Picture::~Picture() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Picture::SaveBmp(const std::string& path, const KeyRule& rule) const {
  // Drawing still pending in cairo must reach the memory before it is read directly.
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  // BMP rows are padded to a multiple of four bytes: a width of 105 needs 315 bytes and takes 316.
  const int rowBytes = (width_ * 3 + 3) & ~3;
  const std::uint32_t imageBytes = static_cast<std::uint32_t>(rowBytes * height_);

  std::vector<std::uint8_t> out;
  out.reserve(54 + imageBytes);
  // The headers are 14 and 40 bytes long, hence the 54 in the file size and the pixel offset. The
  // fields have no tags, so their order and widths are fixed.
  out.push_back('B');
  out.push_back('M');
  WriteLe(out, 54 + imageBytes, 4);
  WriteLe(out, 0, 4);
  WriteLe(out, 54, 4);
  WriteLe(out, 40, 4);
  WriteLe(out, static_cast<std::uint32_t>(width_), 4);
  WriteLe(out, static_cast<std::uint32_t>(height_), 4);  // positive: rows stored bottom-up
  WriteLe(out, 1, 2);
  WriteLe(out, 24, 2);
  WriteLe(out, 0, 4);  // BI_RGB
  WriteLe(out, imageBytes, 4);
  WriteLe(out, 2835, 4);
  WriteLe(out, 2835, 4);
  WriteLe(out, 0, 4);
  WriteLe(out, 0, 4);

  // Without keying every pixel passes, so rule.key is never used.
  const int threshold = rule.keyed ? kCoverageThreshold : 0;
  for (int y = height_ - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width_; ++x) {
      const Pixel p = Resolve(row[x], rule.matte, threshold);
      const Rgb c = p.covered ? AvoidKeys(p.colour) : rule.key;
      // BMP stores blue first.
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    for (int pad = width_ * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  WriteFile(path, out);
}

void Picture::SavePng(const std::string& path, const Rgb matte) const {
  // With keyed false the key colour passed here never reaches the file; it only fills the field.
  SavePng(path, KeyRule{false, palette::kKeyBlack, matte});
}

void Picture::SavePng(const std::string& path, const KeyRule& rule) const {
  cairo_surface_flush(surface_);
  const int threshold = rule.keyed ? kCoverageThreshold : 0;
  const unsigned char* src = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width_) * height_ * 3);
  // The row pointers refer into rgb, so that vector must not be resized before png_write_image has
  // run.
  std::vector<png_bytep> rows(static_cast<std::size_t>(height_));
  for (int y = 0; y < height_; ++y) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(src + y * stride);
    std::uint8_t* out = rgb.data() + static_cast<std::size_t>(y) * width_ * 3;
    rows[static_cast<std::size_t>(y)] = out;
    for (int x = 0; x < width_; ++x) {
      const Pixel px = Resolve(in[x], rule.matte, threshold);
      const Rgb c = px.covered ? AvoidKeys(px.colour) : rule.key;
      out[3 * x] = c.r;
      out[3 * x + 1] = c.g;
      out[3 * x + 2] = c.b;
    }
  }
  MakeParentFolders(path);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by jumping back to this test, which then cleans up and throws. The null
  // checks must come first because png_jmpbuf needs a valid png. The vectors are built before this
  // point, so a jump passes over no construction and the throw still frees them.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    throw std::runtime_error("cannot encode " + path);
  }
  png_init_io(png, f);
  // Fast settings: these pictures are many and large, and the game reads them once.
  png_set_compression_level(png, 3);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fclose(f) != 0) throw std::runtime_error("cannot write " + path);
}

void Picture::SavePngWithAlpha(const std::string& path) const {
  cairo_surface_flush(surface_);
  MakeParentFolders(path);
  if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path);
}

void MakeParentFolders(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has an empty parent, which create_directories would reject; folders that
  // already exist are no error.
  if (!parent.empty()) std::filesystem::create_directories(parent);
}
