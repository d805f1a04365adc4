// Plays one owner's sound: at most one looping music track and any number of effects, each
// effect on a fresh copy of its master, optionally delayed on the frame clock. Registers itself
// with the system context, which updates every live player once per frame.
#pragma once

#include <string>
#include <vector>

class SoundPlayer {
 public:
  SoundPlayer();
  // Stops this player's music and releases its effect copies, queued or playing.
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Queues the effect key to start once more than delayMs have passed on the frame clock;
  // returns the copy handle, or 0 when the key is not in the bank (nothing will sound).
  int PlaySE(const std::string& key, int delayMs);
  // Stops this player's music and starts the named track looping from the top: 0 when it
  // started, the track's handle while it still loads, -1 when it cannot be played.
  int PlayBGM(const std::string& name);
  // The per-frame update: starts pending music and due effects, releases finished copies.
  void Update();
  // The music this player plays now, 0 for none.
  int CurrentMusic() const { return currentMusic; }
  // Sets the music and every effect still sounding to the volumes the settings give now.
  void ApplyVolumes() const;

 private:
  struct QueuedEffect {
    int copy;
    int queuedAtMs;
    int delayMs;
  };
  void StartMusic(int handle);

  int pendingMusic = 0;
  int currentMusic = 0;
  bool pending = false;
  int volume = 127;
  std::vector<QueuedEffect> effectQueue;
  std::vector<int> playingEffects;
};
