// Streamed sounds: libvorbisfile reads the file's bytes from memory on the mixer's thread, as an
// effect on a channel that plays silence, so that every channel feature (volume, halting, the
// finished callback) works for a stream as for a decoded sound.
#include "platform/KitMusicStream.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace kit {

class StreamPlay {
 public:
  StreamPlay(std::shared_ptr<const StreamSource> s, const bool loop) : source(std::move(s)), looping(loop) {}
  ~StreamPlay() {
    if (open) ov_clear(&file);
    if (convert != nullptr) SDL_FreeAudioStream(convert);
  }
  StreamPlay(const StreamPlay&) = delete;
  StreamPlay& operator=(const StreamPlay&) = delete;

  std::shared_ptr<const StreamSource> source;
  OggVorbis_File file{};
  bool open = false;
  bool looping = false;
  bool ended = false;
  size_t readAt = 0;                      // the decoder's position in source->bytes
  SDL_AudioStream* convert = nullptr;     // when the file's rate or channels differ from the mixer's
};

void StreamPlayDeleter::operator()(StreamPlay* const play) const { delete play; }

namespace {

// libvorbisfile reads through these, from the bytes in memory.
size_t ReadBytes(void* const into, const size_t size, const size_t count, void* const from) {
  auto* const play = static_cast<StreamPlay*>(from);
  const std::string& bytes = play->source->bytes;
  const size_t wanted = size * count;
  const size_t n = std::min(wanted, bytes.size() - play->readAt);
  std::memcpy(into, bytes.data() + play->readAt, n);
  play->readAt += n;
  return size == 0 ? 0 : n / size;
}

int SeekBytes(void* const from, const ogg_int64_t offset, const int whence) {
  auto* const play = static_cast<StreamPlay*>(from);
  const auto size = static_cast<ogg_int64_t>(play->source->bytes.size());
  const ogg_int64_t base = whence == SEEK_SET ? 0 : (whence == SEEK_CUR ? static_cast<ogg_int64_t>(play->readAt) : size);
  const ogg_int64_t to = base + offset;
  if (to < 0 || to > size) return -1;
  play->readAt = static_cast<size_t>(to);
  return 0;
}

long TellBytes(void* const from) { return static_cast<long>(static_cast<StreamPlay*>(from)->readAt); }

constexpr ov_callbacks kFromMemory{ReadBytes, SeekBytes, nullptr, TellBytes};

constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;

// Decoded samples in the file's own format, or 0 at the end, or -1 on a fault.
int Decode(StreamPlay& play, unsigned char* const out, const int length) {
  int section = 0;
  for (int holes = 0; holes < 8; ++holes) {
    const long got = ov_read(&play.file, reinterpret_cast<char*>(out), length, kBigEndian, 2, 1, &section);
    if (got != OV_HOLE) return got < 0 ? -1 : static_cast<int>(got);
  }
  return -1;
}

// The next decoded samples, from the top again at the end of a looping play; 0 when the play
// has ended. A loop that gives nothing twice running is over, so an empty file cannot spin.
int NextSamples(StreamPlay& play, unsigned char* const out, const int length) {
  for (int rewinds = 0; rewinds < 2 && !play.ended; ++rewinds) {
    const int got = Decode(play, out, length);
    if (got > 0) return got;
    if (got < 0 || !play.looping || ov_pcm_seek(&play.file, 0) != 0) play.ended = true;
  }
  play.ended = true;
  return 0;
}

void FillChannel(int /*channel*/, void* const stream, const int length, void* const play) {
  ReadStream(*static_cast<StreamPlay*>(play), static_cast<unsigned char*>(stream), length);
}

void FreePlay(int /*channel*/, void* const play) { delete static_cast<StreamPlay*>(play); }

// What a channel plays under a stream: a short buffer of silence, looped.
Mix_Chunk* Silence() {
  static unsigned char zeros[4096] = {};
  static Mix_Chunk* const chunk = Mix_QuickLoad_RAW(zeros, sizeof zeros);
  return chunk;
}

}  // namespace

std::shared_ptr<const StreamSource> OpenStreamSource(std::string& bytes) {
  auto source = std::make_shared<StreamSource>();
  source->bytes.swap(bytes);
  StreamPlay probe(source, false);
  bool worth = ov_open_callbacks(&probe, &probe.file, nullptr, 0, kFromMemory) == 0;
  probe.open = worth;
  if (worth) {
    const vorbis_info* const info = ov_info(&probe.file, -1);
    const double seconds = ov_time_total(&probe.file, -1);
    worth = info != nullptr && info->channels > 0 && info->rate > 0 && seconds * 1000 >= kStreamFromMs;
    if (worth) {
      source->lengthMs = static_cast<int>(seconds * 1000);
      source->frames = ov_pcm_total(&probe.file, -1);
      source->rate = static_cast<int>(info->rate);
      source->channels = info->channels;
    }
  }
  probe.source.reset();
  if (!worth) {
    bytes.swap(source->bytes);
    return nullptr;
  }
  return source;
}

StreamPlayPtr NewStreamPlay(std::shared_ptr<const StreamSource> source, const bool looping, const int rate,
                            const int channels) {
  StreamPlayPtr play(new StreamPlay(std::move(source), looping));
  play->open = ov_open_callbacks(play.get(), &play->file, nullptr, 0, kFromMemory) == 0;
  if (!play->open) return nullptr;
  if (play->source->rate != rate || play->source->channels != channels) {
    play->convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(play->source->channels), play->source->rate,
                                       AUDIO_S16SYS, static_cast<Uint8>(channels), rate);
    if (play->convert == nullptr) return nullptr;
  }
  return play;
}

void ReadStream(StreamPlay& play, unsigned char* const out, const int length) {
  int filled = 0;
  while (filled < length && !play.ended) {
    if (play.convert == nullptr) {
      filled += NextSamples(play, out + filled, length - filled);
      continue;
    }
    const int converted = SDL_AudioStreamGet(play.convert, out + filled, length - filled);
    if (converted > 0) {
      filled += converted;
      continue;
    }
    unsigned char decoded[4096];
    const int got = NextSamples(play, decoded, sizeof decoded);
    if (got > 0 && SDL_AudioStreamPut(play.convert, decoded, got) != 0) play.ended = true;
    if (play.ended) SDL_AudioStreamFlush(play.convert);
  }
  if (play.convert != nullptr && play.ended && filled < length) {
    const int rest = SDL_AudioStreamGet(play.convert, out + filled, length - filled);
    if (rest > 0) filled += rest;
  }
  if (filled < length) std::memset(out + filled, 0, static_cast<size_t>(length - filled));
}

bool AttachStream(const int channel, StreamPlayPtr play) {
  Mix_Chunk* const silence = Silence();
  if (silence == nullptr) return false;
  const int lengthMs = play->source->lengthMs;
  const bool looping = play->looping;
  // The effect goes on before the channel starts, so its first mix is already the stream. From
  // here the channel owns the play: FreePlay runs when the channel stops or finishes.
  StreamPlay* const owned = play.release();
  if (Mix_RegisterEffect(channel, FillChannel, FreePlay, owned) == 0) {
    delete owned;
    return false;
  }
  const int started = looping ? Mix_PlayChannel(channel, silence, -1) : Mix_PlayChannelTimed(channel, silence, -1, lengthMs);
  if (started < 0) {
    Mix_UnregisterAllEffects(channel);
    return false;
  }
  return true;
}

}  // namespace kit
