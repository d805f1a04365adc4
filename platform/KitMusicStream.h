// Long sounds played from their compressed bytes, decoded a little at a time by the mixer's
// thread while they sound. A music track decoded whole would hold a minute of samples (about
// 5 MB) for the rest of the run; streamed, it holds only its file (a few hundred KB).
#ifndef VELMORA_PLATFORM_KITMUSICSTREAM_H
#define VELMORA_PLATFORM_KITMUSICSTREAM_H

#include <memory>
#include <string>

namespace kit {

// An Ogg Vorbis file kept whole in memory, shared by every play of it.
struct StreamSource {
  std::string bytes;
  int lengthMs = 0;
  long long frames = 0;  // samples per channel
  int rate = 0;
  int channels = 0;
};

// One play of a source: the decoder's state, owned by the mixer channel it sounds on.
class StreamPlay;
struct StreamPlayDeleter {
  void operator()(StreamPlay* play) const;
};
using StreamPlayPtr = std::unique_ptr<StreamPlay, StreamPlayDeleter>;

// Sounds at least this long are streamed; shorter ones (the effects) are decoded whole, since
// they are copied and started many times a match.
constexpr int kStreamFromMs = 10000;

// The source for bytes that hold an Ogg Vorbis stream of at least kStreamFromMs; null for
// anything else (other formats, short sounds, damaged files), which are decoded whole as before.
// Takes the bytes only when it returns a source.
std::shared_ptr<const StreamSource> OpenStreamSource(std::string& bytes);

// A decoder at the start of the source, giving samples at the given rate and channel count
// (signed 16-bit, native order). Null when the decoder cannot be set up.
StreamPlayPtr NewStreamPlay(std::shared_ptr<const StreamSource> source, bool looping, int rate,
                              int channels);

// Fills out with the next samples: from the top again after the end when looping, silence
// after the end (or after a decoding fault) otherwise. Never blocks.
void ReadStream(StreamPlay& play, unsigned char* out, int length);

// Starts a play on a mixer channel that sounds silence, replacing that silence with the
// stream. The channel owns the play from then on and frees it when it stops or finishes.
bool AttachStream(int channel, StreamPlayPtr play);

}  // namespace kit

#endif
