/*
 * Encodes float samples to Ogg Vorbis entirely in memory, then writes the finished bytes to disk
 * in one go. Samples pass from the analysis buffer to blocks, from blocks to packets and from
 * packets to Ogg pages, which are appended to a byte vector. The calls have a fixed order: Headers
 * once, then Feed for each chunk, then one Feed with 0 frames to close the stream. Since the file
 * is opened only after encoding, a refused format leaves an existing file untouched.
 */
#include "OggWriter.h"

#include "Picture.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

// Owns the libvorbis and libogg state of one encode.
class Encoder {
 public:
  // Each state is set up from the one before it, so the order is fixed. A throw from a constructor
  // skips the destructor, which is why info_ is cleared by hand on failure.
  Encoder(const int channels, const int rate, const float quality, const int serial) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, channels, rate, quality) != 0) {
      vorbis_info_clear(&info_);
      throw std::runtime_error("vorbis encoder refused the format");
    }
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, serial);
  }
  // Clears in the reverse order of setup, because the block refers to dsp_ and dsp_ refers to
  // info_.
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  // A copy would share the library's pointers and clear them twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  void Headers(std::vector<unsigned char>& out) {
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &id);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // Audio must start on a fresh page after the three headers.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) Append(page, out);
  }

  // Feeds frames (0 frames marks the end) and collects every page that is ready.
  void Feed(const float* interleaved, const int frames, const int channels, std::vector<unsigned char>& out) {
    if (frames > 0) {
      // The library wants one array per channel, so the samples are split up: in stereo, frame 3
      // of channel 1 comes from interleaved[7].
      float** buffer = vorbis_analysis_buffer(&dsp_, frames);
      for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) buffer[c][i] = interleaved[i * channels + c];
    }
    // Reporting 0 frames tells libvorbis that the input has ended, so the blocks it still holds
    // come out in the loop below.
    vorbis_analysis_wrote(&dsp_, frames);
    // The number of blocks does not follow the number of chunks: one call may yield none or
    // several, and the rest waits inside dsp_.
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) Append(page, out);
      }
    }
    // ogg_stream_pageout holds back a page until it is full enough, so the last partial page has
    // to be forced out.
    if (frames == 0) {
      ogg_page page;
      while (ogg_stream_flush(&stream_, &page) != 0) Append(page, out);
    }
  }

 private:
  // The page points into memory owned by the stream, so its bytes are copied before the next call
  // on that stream.
  static void Append(const ogg_page& page, std::vector<unsigned char>& out) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
};

}  // namespace

void WriteOggVorbis(const std::string& path, const std::vector<float>& interleaved, const int channels,
                    const int rate, const float quality, const int serial) {
  std::vector<unsigned char> bytes;
  Encoder encoder(channels, rate, quality, serial);
  encoder.Headers(bytes);
  // A frame is one sample per channel; channels must not be 0 here.
  const int total = static_cast<int>(interleaved.size() / channels);
  constexpr int kChunk = 4096;
  // For 10000 frames the chunks are 4096, 4096 and 1808.
  for (int at = 0; at < total; at += kChunk)
    encoder.Feed(interleaved.data() + static_cast<std::size_t>(at) * channels, std::min(kChunk, total - at), channels, bytes);
  encoder.Feed(nullptr, 0, channels, bytes);
  MakeParentFolders(path);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose stands first so that the file is closed even after a short write; it also reports
  // errors from flushing buffered data.
  if (std::fclose(f) != 0 || !ok) throw std::runtime_error("cannot write " + path);
}
