/*
 * Carries each effect from a queue to a playing list and then to its release, and switches music
 * tracks. PlaySE only queues a copy; Update starts it once its delay has passed and deletes it
 * when it has ended. PlayBGM starts a loaded track at once, or leaves it in pendingMusic for
 * Update to poll. Volumes are read from the context's settings at each start.
 */
#include "sound/SoundPlayer.h"

#include <algorithm>

#include "platform/Kit.h"
#include "system/Input.h"
#include "system/SystemContext.h"

namespace {

// Effects sound at the kit's full volume before the player's setting scales them.
constexpr int kEffectVolume = 255;

}  // namespace

SoundPlayer::SoundPlayer() {
  SystemContext& context = SystemContext::Instance();
  context.updateSoundPlayer = [](SoundPlayer& player) {
    if (SystemContext::Instance().focusChanged) player.ApplyVolumes();
    player.Update();
  };
  // The context holds a bare pointer, so the destructor must take it out again.
  context.soundPlayers.push_back(this);
}

SoundPlayer::~SoundPlayer() {
  // Music is only stopped, because its handle stays in the bank for the next request; the effect
  // copies belong to this player and are deleted.
  StopSoundMem(currentMusic);
  for (const QueuedEffect& e : effectQueue) DeleteSoundMem(e.copy);
  for (const int copy : playingEffects) DeleteSoundMem(copy);
  auto& players = SystemContext::Instance().soundPlayers;
  players.erase(std::remove(players.begin(), players.end(), this), players.end());
}

int SoundPlayer::PlaySE(const std::string& key, const int delayMs) {
  const int* master = SystemContext::Instance().sounds.Find(key);
  const int copy = master != nullptr ? DuplicateSoundMem(*master, 3) : 0;
  effectQueue.push_back({copy, NowMs(), delayMs});
  return copy;
}

void SoundPlayer::ApplyVolumes() const {
  const Settings& settings = SystemContext::Instance().settings;
  if (currentMusic != 0) ChangeVolumeSoundMem(settings.ScaleMusic(volume), currentMusic);
  // Effects still queued are left out: Update gives them the current volume when they start.
  for (const int copy : playingEffects) ChangeVolumeSoundMem(settings.ScaleEffects(kEffectVolume), copy);
}

void SoundPlayer::StartMusic(const int handle) {
  ChangeVolumeSoundMem(SystemContext::Instance().settings.ScaleMusic(volume), handle);
  PlaySoundMem(handle, DX_PLAYTYPE_LOOP, TRUE);
  currentMusic = handle;
  pendingMusic = 0;
}

int SoundPlayer::PlayBGM(const std::string& name) {
  StopSoundMem(currentMusic);
  const int handle = SystemContext::Instance().sounds.LoadBGM(name);
  pendingMusic = handle;
  // 0 means the handle is ready, 1 that it is still loading, anything else an error.
  switch (CheckHandleASyncLoad(handle)) {
    case 0:
      StartMusic(handle);
      return 0;
    case 1:
      pending = true;
      return handle;
    default:
      pendingMusic = 0;
      return -1;
  }
}

void SoundPlayer::Update() {
  if (pending) {
    const int state = CheckHandleASyncLoad(pendingMusic);
    if (state == 0) StartMusic(pendingMusic);
    // A failed load ends the wait as well as a started track; only 1 is polled again next frame.
    if (state != 1) pending = false;
  }
  // The delay must be exceeded, not just reached: queued at 1000 with a delay of 200, an effect
  // still waits at 1200 and starts from 1201. That is why the wake-up below adds 1.
  const int now = NowMs();
  // Due effects start in queue order; the rest keep their places.
  auto due = std::stable_partition(effectQueue.begin(), effectQueue.end(),
                                   [now](const QueuedEffect& e) { return now - e.queuedAtMs <= e.delayMs; });
  const int effectVolume = SystemContext::Instance().settings.ScaleEffects(kEffectVolume);
  for (auto it = due; it != effectQueue.end(); ++it) {
    ChangeVolumeSoundMem(effectVolume, it->copy);
    PlaySoundMem(it->copy, DX_PLAYTYPE_BACK, TRUE);
    playingEffects.push_back(it->copy);
  }
  effectQueue.erase(due, effectQueue.end());
  // A delayed effect starts on time even while the screen stands still.
  for (const QueuedEffect& e : effectQueue) WakeWithin(e.queuedAtMs + e.delayMs + 1 - now);
  playingEffects.erase(std::remove_if(playingEffects.begin(), playingEffects.end(),
                                      [](const int copy) {
                                        // A copy of a missing effect (0 or -1) never plays and is released like a finished one.
                                        if (CheckSoundMem(copy) == 1) return false;
                                        // remove_if asks about each element exactly once, so no
                                        // copy is deleted twice.
                                        DeleteSoundMem(copy);
                                        return true;
                                      }),
                       playingEffects.end());
}
