/*
 * Assembles BMP and WAV files byte by byte in a string, then writes each with one WriteFile call.
 * Header numbers go through Put16 and Put32, which put the low byte first as both formats require.
 * Sizes are worked out before the data is added, because the headers holding them come first.
 */
#include "support/Fixtures.h"

#include "support/TestEnvironment.h"

namespace testsupport {

namespace {
void Put16(std::string& s, const uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, const uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}
}  // namespace

void WriteBmp(const std::string& path, const int w, const int h, const std::vector<uint32_t>& pixels) {
  // Rows are padded to a multiple of four bytes: w = 2 needs 6 bytes and takes 8.
  const int rowBytes = (w * 3 + 3) / 4 * 4;
  const uint32_t imageBytes = static_cast<uint32_t>(rowBytes * h);
  std::string s = "BM";
  Put32(s, 54 + imageBytes);
  Put32(s, 0);
  Put32(s, 54);
  Put32(s, 40);
  Put32(s, static_cast<uint32_t>(w));
  Put32(s, static_cast<uint32_t>(h));
  Put16(s, 1);
  Put16(s, 24);
  Put32(s, 0);
  Put32(s, imageBytes);
  Put32(s, 2835);
  Put32(s, 2835);
  Put32(s, 0);
  Put32(s, 0);
  for (int y = h - 1; y >= 0; --y) {  // bottom row first
    std::string row;
    for (int x = 0; x < w; ++x) {
      // pixels must hold at least w * h values; each is stored blue, green, red.
      const uint32_t p = pixels[static_cast<size_t>(y * w + x)];
      row += static_cast<char>(p & 0xFF);
      row += static_cast<char>((p >> 8) & 0xFF);
      row += static_cast<char>((p >> 16) & 0xFF);
    }
    row.resize(static_cast<size_t>(rowBytes), '\0');
    s += row;
  }
  WriteFile(path, s);
}

void WriteSolidBmp(const std::string& path, const int w, const int h, const uint32_t colour) {
  WriteBmp(path, w, h, std::vector<uint32_t>(static_cast<size_t>(w * h), colour));
}

void WriteWav(const std::string& path, const int ms) {
  // The long long factor keeps the product from overflowing int; 200 ms gives 4410 samples, 8820
  // bytes of data.
  const uint32_t samples = static_cast<uint32_t>(22050LL * ms / 1000);
  std::string s = "RIFF";
  Put32(s, 36 + samples * 2);
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);
  Put16(s, 1);
  Put32(s, 22050);
  Put32(s, 22050 * 2);
  Put16(s, 2);
  Put16(s, 16);
  s += "data";
  Put32(s, samples * 2);
  s.append(samples * 2, '\0');
  WriteFile(path, s);
}

}  // namespace testsupport
