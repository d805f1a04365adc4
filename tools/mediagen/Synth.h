#pragma once

#include "Rng.h"

#include <vector>

// Sound building blocks: a stereo buffer, a few instruments, drums and a reverb.
namespace synth {

inline constexpr int kRate = 22050;  // modest, so the game decodes quickly

// A stereo buffer. A looping buffer wraps every write past its end round to its start, so
// note tails and reverb carry over the loop point and the track repeats without a click.
class StereoBuffer {
 public:
  StereoBuffer(long frames, bool loops);
  long Frames() const { return static_cast<long>(left_.size()); }
  bool Loops() const { return loops_; }
  // Adds a sample at a frame; outside a one-shot buffer it is dropped.
  void Add(long frame, float l, float r);
  // Adds a mono sample placed by pan (-1 left, +1 right).
  void AddPanned(long frame, float v, float pan);
  // Adds all of another buffer of the same length, scaled.
  void Mix(const StereoBuffer& other, float gain);
  // Scales so the loudest sample reaches peak, after a gentle saturation of the mix.
  void Master(float peak);
  // Fades the last `frames` frames to silence (one-shots only).
  void FadeOut(long frames);
  // Interleaved left/right samples (or mono when requested).
  std::vector<float> Interleaved(bool mono) const;
  std::vector<float>& Left() { return left_; }
  std::vector<float>& Right() { return right_; }

 private:
  std::vector<float> left_, right_;
  bool loops_;
  float lastPan_ = 2.0f;  // outside the range, so the first write computes the gains
  float gainLeft_ = 1.0f, gainRight_ = 1.0f;
};

enum class Timbre { Pluck, Harp, Bell, MusicBox, Marimba, ElectricPiano, Lead, Flute, Pad, Strings, Bass, SubBass, Organ, Brass };

struct Note {
  double start;     // seconds
  double length;    // seconds the key is held
  double pitch;     // MIDI note number
  double velocity;  // 0..1
  double pan;       // -1..1
};

// Frequency of a MIDI note.
double Frequency(double pitch);
// Renders one note of an instrument into the buffer.
void Play(StereoBuffer& out, const Note& note, Timbre timbre, Rng& rng);

enum class Drum { Kick, Snare, Hat, OpenHat, Clap, Shaker, Tom, Rim };
// Renders one drum hit.
void Hit(StereoBuffer& out, double start, Drum drum, double velocity, double pan, Rng& rng);

// Adds a room reverb; on a looping buffer the tail wraps round, as if it had always played.
void Reverb(StereoBuffer& buffer, double wet, double size);

}  // namespace synth
