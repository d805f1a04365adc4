// Sound: decoded chunks shared between a master and its copies, one mixer channel per play.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/FaultReport.h"
#include "platform/Kit.h"
#include "platform/KitBackend.h"
#include "platform/KitData.h"
#include "platform/KitState.h"

namespace kit {

SoundData::~SoundData() {
  if (decoding.valid()) chunk = decoding.get();
  if (chunk != nullptr) Mix_FreeChunk(chunk);
}

namespace {

// Which handle a mixer channel plays, cleared by the mixer when the channel finishes. Written
// from the mixer's thread, hence atomic.
std::vector<std::atomic<int>>* gChannelOwner = nullptr;
// The rate the game's sounds are made at: mixing at it keeps decoded sounds half the size they
// would be at 44.1 kHz, and the mixer does half the work.
constexpr int kMixRate = 22050;
int gFrequency = kMixRate;
int gChannels = 2;
bool gCanStream = true;  // streams are decoded straight into the mixer's 16-bit samples

void OnChannelFinished(const int channel) {
  if (gChannelOwner != nullptr && channel >= 0 && channel < static_cast<int>(gChannelOwner->size()))
    (*gChannelOwner)[static_cast<size_t>(channel)].store(0);
}

Sound* FindSound(const int handle) { return Get().sounds.Find(handle); }

// A free channel. The mixer's channels are all made at start, so the owner table never moves
// under the mixer's thread; 128 effects at once is more than a frame ever starts.
int FreeChannel() { return Mix_GroupAvailable(-1); }

int Register(std::unique_ptr<Sound> sound) { return Get().sounds.Add(std::move(sound)); }

}  // namespace

bool OwnsChannel(const Sound& sound, const int handle) {
  return sound.channel >= 0 && gChannelOwner != nullptr &&
         (*gChannelOwner)[static_cast<size_t>(sound.channel)].load() == handle;
}

Mix_Chunk* DecodedChunk(SoundData& data) {
  if (data.decoding.valid()) {
    data.chunk = data.decoding.get();
    if (data.chunk == nullptr) ReportFault(data.path + ": cannot decode: " + data.decodeError);
    if (data.chunk != nullptr) {
      const long long bytesPerSecond = static_cast<long long>(gFrequency) * gChannels * 2;
      data.lengthMs = static_cast<int>(static_cast<long long>(data.chunk->alen) * 1000 / bytesPerSecond);
    }
  }
  return data.chunk;
}

namespace {

bool Decoded(const SoundData& data) {
  return (data.stream == nullptr && !data.decoding.valid()) || backend::SoundDecoded(data);
}

// Starts the sound's data on a free channel, decoded or streamed.
bool StartOnChannel(const Sound& sound, const int channel, const int handle) {
  SoundData& data = *sound.data;
  (*gChannelOwner)[static_cast<size_t>(channel)].store(handle);
  bool started = false;
  if (data.stream != nullptr) {
    StreamPlayPtr play = NewStreamPlay(data.stream, sound.looping, gFrequency, gChannels);
    started = play != nullptr && AttachStream(channel, std::move(play));
  } else if (Mix_Chunk* const chunk = DecodedChunk(data)) {
    started = Mix_PlayChannel(channel, chunk, sound.looping ? -1 : 0) >= 0;
  }
  if (!started) (*gChannelOwner)[static_cast<size_t>(channel)].store(0);
  return started;
}

void Stop(Sound& sound, const int handle) {
  if (OwnsChannel(sound, handle)) Mix_HaltChannel(sound.channel);
  sound.channel = -1;
  sound.startedMs = -1;
}

}  // namespace

int SoundLoadState(const int handle) {
  Sound* sound = FindSound(handle);
  if (sound == nullptr) return -1;
  if (!Decoded(*sound->data)) return 1;
  return sound->data->stream != nullptr || DecodedChunk(*sound->data) != nullptr ? 0 : -1;
}

bool SoundsDecoding() {
  bool decoding = false;
  Get().sounds.ForEach([&](const Sound& sound) { decoding = decoding || sound.data->decoding.valid(); });
  return decoding;
}

void CollectDecodedSounds() {
  Get().sounds.ForEach([](const Sound& sound) {
    if (sound.data->decoding.valid() && Decoded(*sound.data)) DecodedChunk(*sound.data);
  });
}

namespace {

// Opens the audio device with the sound library's own complaints kept off the terminal: on a
// machine without a sound card the probing prints a page of errors, and the game goes on
// silently anyway.
bool OpenAudioQuietly() {
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kMixRate, AUDIO_S16SYS, 2, 512) == 0;
  std::fflush(stderr);
  if (saved >= 0 && null >= 0) dup2(saved, STDERR_FILENO);
  if (null >= 0) close(null);
  if (saved >= 0) close(saved);
  return opened;
}

}  // namespace

bool InitSound() {
  bool open = OpenAudioQuietly();
  if (!open) {
    // No sound device: the game still runs, silently, with every sound behaving as usual.
    ReportFault("no audio device: playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    open = OpenAudioQuietly();
  }
  if (!open) return false;
  Mix_Init(MIX_INIT_OGG);
  Uint16 format = 0;
  Mix_QuerySpec(&gFrequency, &format, &gChannels);
  gCanStream = format == AUDIO_S16SYS;
  const int channels = Mix_AllocateChannels(128);
  gChannelOwner = new std::vector<std::atomic<int>>(static_cast<size_t>(channels));
  Mix_ChannelFinished(OnChannelFinished);
  return true;
}

void ShutdownSound() {
  State& s = Get();
  if (s.audioOpen) {
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
  }
  s.sounds.Clear();  // frees the chunks while the mixer is still open
  if (s.audioOpen) {
    Mix_CloseAudio();
    Mix_Quit();
  }
  delete gChannelOwner;
  gChannelOwner = nullptr;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.audioOpen = false;
}

}  // namespace kit

int LoadSoundMem(const char* path, const int /*bufferNum*/, const int /*unionHandle*/) {
  kit::State& s = kit::Get();
  if (!s.initialised || !s.audioOpen || path == nullptr) return -1;
  // The file is read now, so a missing one fails at once (said why already); the decode goes
  // to a worker.
  std::string bytes;
  if (!kit::ReadData(path, bytes)) return -1;
  if (bytes.empty()) {
    ReportFault(std::string(path) + ": cannot decode: the file is empty");
    return -1;
  }
  auto data = std::make_shared<kit::SoundData>();
  data->path = path;
  data->readyAtFlip = s.flipCount + kit::backend::LoadDelayFrames();
  // A long sound (a music track) is kept as its file and decoded while it plays.
  if (kit::gCanStream) data->stream = kit::OpenStreamSource(bytes);
  if (data->stream != nullptr) {
    data->lengthMs = data->stream->lengthMs;
    auto sound = std::make_unique<kit::Sound>();
    sound->data = std::move(data);
    return kit::Register(std::move(sound));
  }
  // The worker writes decodeError only before its result is ready; the result is taken on
  // this thread, so reading it afterwards needs no lock.
  data->decoding = std::async(std::launch::async, [file = std::move(bytes), d = data.get()]() -> Mix_Chunk* {
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    Mix_Chunk* chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (chunk == nullptr) d->decodeError = Mix_GetError();
    return chunk;
  });
  auto sound = std::make_unique<kit::Sound>();
  sound->data = std::move(data);
  return kit::Register(std::move(sound));
}

int DuplicateSoundMem(const int handle, const int /*bufferNum*/) {
  const kit::Sound* master = kit::FindSound(handle);
  if (master == nullptr) return -1;
  auto copy = std::make_unique<kit::Sound>();
  copy->data = master->data;
  copy->volume = master->volume;
  return kit::Register(std::move(copy));
}

int DeleteSoundMem(const int handle) {
  kit::Sound* sound = kit::FindSound(handle);
  if (sound == nullptr) return -1;
  kit::backend::NoteSound(kit::backend::SoundEvent::Delete, handle, sound->data->path, 0);
  kit::Stop(*sound, handle);
  kit::Get().sounds.Remove(handle);
  return 0;
}

int PlaySoundMem(const int handle, const int playType, const int /*topPositionFlag*/) {
  kit::Sound* sound = kit::FindSound(handle);
  if (sound == nullptr) return -1;
  // A handle plays once at a time: playing it again restarts it from the top.
  kit::Stop(*sound, handle);
  kit::backend::NoteSound(kit::backend::SoundEvent::Play, handle, sound->data->path, playType);
  sound->looping = playType == DX_PLAYTYPE_LOOP;
  sound->startedMs = kit::NowMs();
  const int channel = kit::FreeChannel();
  if (channel < 0) return -1;
  if (!kit::StartOnChannel(*sound, channel, handle)) return -1;
  Mix_Volume(channel, sound->volume * MIX_MAX_VOLUME / 255);
  sound->channel = channel;
  return 0;
}

int StopSoundMem(const int handle) {
  kit::Sound* sound = kit::FindSound(handle);
  if (sound == nullptr) return -1;
  if (sound->startedMs >= 0) kit::backend::NoteSound(kit::backend::SoundEvent::Stop, handle, sound->data->path, 0);
  kit::Stop(*sound, handle);
  return 0;
}

int CheckSoundMem(const int handle) {
  kit::Sound* sound = kit::FindSound(handle);
  if (sound == nullptr) return -1;
  if (sound->startedMs < 0) return 0;
  if (kit::backend::StillPlays(*sound, handle)) return 1;
  kit::Stop(*sound, handle);
  return 0;
}

int ChangeVolumeSoundMem(const int volume, const int handle) {
  kit::Sound* sound = kit::FindSound(handle);
  if (sound == nullptr) return -1;
  sound->volume = volume < 0 ? 0 : (volume > 255 ? 255 : volume);
  if (kit::OwnsChannel(*sound, handle)) Mix_Volume(sound->channel, sound->volume * MIX_MAX_VOLUME / 255);
  return 0;
}
