// Small picture and sound files written by tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A 24-bit BMP of w x h pixels given as 0xRRGGBB, row by row from the top.
void WriteBmp(const std::string& path, int w, int h, const std::vector<uint32_t>& pixels);
// A BMP of one colour.
void WriteSolidBmp(const std::string& path, int w, int h, uint32_t colour);
// A 16-bit mono 22050 Hz WAV of silence lasting ms milliseconds.
void WriteWav(const std::string& path, int ms);

}  // namespace testsupport
