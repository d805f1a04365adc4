#pragma once

#include <string>
#include <vector>

// Encodes interleaved samples in [-1, 1] as an Ogg Vorbis file. The stream serial number is
// fixed by the caller, so the same samples always give the same bytes.
void WriteOggVorbis(const std::string& path, const std::vector<float>& interleaved, int channels,
                    int rate, float quality, int serial);
