/*
 * Renders notes and drum hits as samples and sums them into a stereo buffer that callers then
 * process and read out. Play picks one of four synthesis methods and its settings; these and Hit
 * turn seconds into frames and write through AddPanned, which applies the pan gains before Add
 * wraps or drops the frame. Writes accumulate, so notes may overlap and come in any time order,
 * but the random generator is shared state, so changing the order of calls that draw from it
 * changes the sound. Reverb, Master and FadeOut work on what the buffer holds when they are
 * called: a note added after Reverb stays dry, and one added after Master can push the level past
 * the requested peak.
 */
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace synth {
namespace {

constexpr double kTau = 6.283185307179586;

// Sine by table, phase in cycles: the instruments call it for every sample of every partial,
// where the library sine would be most of the generator's time.
class SineTable {
 public:
  SineTable() {
    // The extra entry at kSize repeats the start of the cycle, so index 4095 still has a
    // right-hand neighbour to interpolate towards.
    for (int i = 0; i <= kSize; ++i) table_[static_cast<std::size_t>(i)] = std::sin(kTau * i / kSize);
  }
  double operator()(const double cycles) const {
    // Subtracting the floor wraps phases of either sign: -0.25 cycles becomes 0.75, which is table
    // position 3072.
    const double x = (cycles - std::floor(cycles)) * kSize;
    const int i = static_cast<int>(x);
    const double f = x - i;
    return table_[static_cast<std::size_t>(i)] * (1 - f) + table_[static_cast<std::size_t>(i) + 1] * f;
  }

 private:
  static constexpr int kSize = 4096;
  std::array<double, kSize + 1> table_{};
};

const SineTable kSine;

// Correction for a waveform's jump at phase 0, where t is the phase and dt its step per sample. It
// is zero except within one step of the jump, running from 0 up to 1 just before it and from -1
// back to 0 after it. Subtracted from a saw, it makes both sides of the jump meet at 0 instead of
// leaping from 1 to -1, which lowers aliasing.
double PolyBlep(double t, const double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Attack-decay-sustain-release level at time t of a note held for `held` seconds.
double Envelope(const double t, const double held, const double a, const double d, const double s, const double r) {
  // A zero a or d skips its own branch, so neither is used as a divisor when it is zero.
  double level;
  if (t < a) level = t / a;
  else if (t < a + d) level = 1.0 - (1.0 - s) * (t - a) / d;
  else level = s;
  if (t > held) {
    // The release starts from the level reached when the key went up, so a short note does not
    // jump. With a = 0.5 and held = 0.25 it falls from 0.5, not from s.
    const double atRelease = held < a ? held / a : held < a + d ? 1.0 - (1.0 - s) * (held - a) / d : s;
    level = atRelease * std::exp(-(t - held) / std::max(r, 1e-4) * 4.0);
    // By 1.6 r the level is down to exp(-6.4), about 0.002, so it is cut to zero. The instruments
    // render length + r * 1.6 seconds to end at this same point; change the two together.
    if (t - held > r * 1.6) level = 0;
  }
  return level;
}

// One-pole low-pass that keeps its last output in y, so each signal needs its own instance. A
// coefficient of 1 passes the input unchanged and smaller ones smooth more; the drums subtract the
// result from the input to keep the highs.
struct OnePole {
  double y = 0;
  double Low(const double x, const double a) { return y += a * (x - y); }
};

// Turns a cutoff in hertz into the OnePole coefficient: 420 Hz gives 1 - exp(-0.12), about 0.11.
// The cap holds the cutoff below half the sample rate.
double Coefficient(const double cutoff) { return 1.0 - std::exp(-kTau * std::min(cutoff, kRate * 0.45) / kRate); }

long ToFrame(const double seconds) { return std::lround(seconds * kRate); }

// Karplus-Strong string: a burst of filtered noise circulating in a delay line.
void PluckString(StereoBuffer& out, const Note& n, Rng& rng, const double brightness, const double decaySeconds) {
  const double f = Frequency(n.pitch);
  // The delay line's length sets the pitch: 440 Hz gives 22050 / 440 = 50.1, so 50 samples. The
  // lower bound of two keeps the line from being empty at extreme pitches.
  const int period = std::max(2, static_cast<int>(std::lround(kRate / f)));
  std::vector<double> line(static_cast<std::size_t>(period));
  OnePole tone;
  // Takes one random draw per sample of the period, so a lower note advances the shared generator
  // further.
  for (double& v : line) v = tone.Low(rng.Range(-1, 1), brightness);
  const long start = ToFrame(n.start);
  const long frames = ToFrame(n.length + decaySeconds);
  // Loss per round trip chosen so the string rings for about decaySeconds.
  const double loss = std::pow(0.001, 1.0 / (decaySeconds * f));
  double last = 0;
  for (long i = 0; i < frames; ++i) {
    const std::size_t k = static_cast<std::size_t>(i % period);
    const double v = line[k];
    // Averaging with the previous output dulls the highs a little on every trip, while loss sets
    // the overall decay. At 440 Hz and 1.2 s there are 528 trips, so loss is about 0.987.
    line[k] = loss * 0.5 * (v + last);
    last = v;
    const double t = i / double(kRate);
    // Once the key is up the string is damped as well, falling to about 37% in a tenth of a
    // second, instead of ringing on at its natural rate.
    const double damp = t > n.length ? std::exp(-(t - n.length) * 10.0) : 1.0;
    out.AddPanned(start + i, static_cast<float>(v * n.velocity * damp * 0.6), static_cast<float>(n.pan));
  }
}

// Two-operator FM: a carrier phase-modulated by a decaying modulator.
void Fm(StereoBuffer& out, const Note& n, const double ratio, const double index, const double indexDecay,
        const double a, const double d, const double s, const double r, const double gain) {
  const double f = Frequency(n.pitch);
  const long start = ToFrame(n.start);
  const long frames = ToFrame(n.length + r * 1.6);
  // Per-sample factor that brings the modulation depth to 1/e after indexDecay seconds, sparing an
  // exponential in the loop.
  const double indexFall = std::exp(-1.0 / (indexDecay * kRate));
  double depth = index;
  for (long i = 0; i < frames; ++i) {
    const double t = i / double(kRate);
    const double env = Envelope(t, n.length, a, d, s, r);
    const double mod = depth * kSine(f * ratio * t);
    depth *= indexFall;
    // The depth is in radians but kSine takes cycles, hence the division: a depth of 2.2 shifts
    // the carrier by up to 0.35 cycles.
    const double v = kSine(f * t + mod / kTau) * env * n.velocity * gain;
    out.AddPanned(start + i, static_cast<float>(v), static_cast<float>(n.pan));
  }
}

// Detuned band-limited saws or squares through a two-pole low-pass.
void Analog(StereoBuffer& out, const Note& n, const int voices, const double detune, const bool square,
            const double cutoff, const double cutoffEnv, const double vibrato, const double a, const double d,
            const double s, const double r, const double gain) {
  const double f = Frequency(n.pitch);
  const long start = ToFrame(n.start);
  const long frames = ToFrame(n.length + r * 1.6);
  // Different starting phases keep the detuned voices from beginning in step. The array's size
  // also limits voices to four.
  std::array<double, 4> phase{0.0, 0.31, 0.67, 0.13};
  OnePole lp1, lp2;
  double c = 0;
  for (long i = 0; i < frames; ++i) {
    const double t = i / double(kRate);
    const double env = Envelope(t, n.length, a, d, s, r);
    // Vibrato fades in over the first 0.4 s, so the attack starts on pitch.
    const double vib = 1.0 + vibrato * kSine(5.2 * t) * std::min(1.0, t * 2.5);
    double v = 0;
    for (int k = 0; k < voices; ++k) {
      // Spreads the voices evenly about the note: three voices at detune 0.005 run at -0.5%, 0 and
      // +0.5%.
      const double spread = voices == 1 ? 0 : (k - (voices - 1) / 2.0) * detune;
      const double dt = f * vib * (1.0 + spread) / kRate;
      double& p = phase[static_cast<std::size_t>(k)];
      // The phase is accumulated because vibrato changes the step from sample to sample; computing
      // it as frequency times t would make it jump.
      p += dt;
      p -= std::floor(p);
      if (square) {
        // A square jumps up at phase 0 and down at 0.5, so it needs two corrections of opposite
        // sign, the second read half a cycle later.
        v += (p < 0.5 ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(std::fmod(p + 0.5, 1.0), dt);
      } else {
        v += 2.0 * p - 1.0 - PolyBlep(p, dt);
      }
    }
    v /= voices;
    // The filter sweep changes slowly: recomputing it every 16 samples is plenty.
    if (i % 16 == 0) c = Coefficient(cutoff * (1.0 + cutoffEnv * std::exp(-t * 6.0)));
    v = lp2.Low(lp1.Low(v, c), c);
    out.AddPanned(start + i, static_cast<float>(v * env * n.velocity * gain), static_cast<float>(n.pan));
  }
}

// Sums sine partials (organ drawbars, flutes, music boxes).
void Additive(StereoBuffer& out, const Note& n, const std::vector<std::pair<double, double>>& partials,
              const double vibrato, const double a, const double d, const double s, const double r, const double gain,
              const double partialDecay) {
  const double f = Frequency(n.pitch);
  const long start = ToFrame(n.start);
  const long frames = ToFrame(n.length + r * 1.6);
  for (long i = 0; i < frames; ++i) {
    const double t = i / double(kRate);
    const double env = Envelope(t, n.length, a, d, s, r);
    // This vibrato is an offset in phase, not a change of step, so t can be used directly. Scaling
    // it by mult below keeps the partials in tune with each other.
    const double vib = vibrato * kSine(5.0 * t) * std::min(1.0, t * 2.0);
    double v = 0;
    for (const auto& [mult, amp] : partials) {
      // Higher partials die sooner because the rate grows with mult; a partialDecay of 0 keeps the
      // mix constant.
      const double decay = partialDecay > 0 ? std::exp(-t * partialDecay * mult) : 1.0;
      v += amp * decay * kSine(f * mult * t + vib * mult * 3.0 / kTau);
    }
    out.AddPanned(start + i, static_cast<float>(v * env * n.velocity * gain), static_cast<float>(n.pan));
  }
}

}  // namespace

StereoBuffer::StereoBuffer(const long frames, const bool loops)
    : left_(static_cast<std::size_t>(frames), 0.0f), right_(static_cast<std::size_t>(frames), 0.0f), loops_(loops) {}

// A looping buffer must hold at least one frame, since the remainder by zero is undefined.
void StereoBuffer::Add(long frame, const float l, const float r) {
  const long n = Frames();
  if (loops_) {
    frame %= n;
    // The remainder keeps the sign of the frame, so in a loop of 100 frames -3 stays -3 and
    // becomes 97 here.
    if (frame < 0) frame += n;
  } else if (frame < 0 || frame >= n) {
    return;
  }
  left_[static_cast<std::size_t>(frame)] += l;
  right_[static_cast<std::size_t>(frame)] += r;
}

void StereoBuffer::AddPanned(const long frame, const float v, const float pan) {
  // Constant-power pan law; the last pan's gains are kept, since notes write many samples at one pan.
  if (pan != lastPan_) {
    // Maps pan -1..1 to an angle of 0 to a quarter turn. The centre gives both sides a gain of
    // about 1, and a hard pan gives one side 1.414 and the other 0.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * 0.25 * 3.141592653589793;
    lastPan_ = pan;
    gainLeft_ = static_cast<float>(std::cos(angle) * 1.4142);
    gainRight_ = static_cast<float>(std::sin(angle) * 1.4142);
  }
  Add(frame, v * gainLeft_, v * gainRight_);
}

// Both buffers are lined up at frame 0 and the shorter one sets the end; nothing wraps, even when
// this buffer loops.
void StereoBuffer::Mix(const StereoBuffer& other, const float gain) {
  const std::size_t n = std::min(left_.size(), other.left_.size());
  for (std::size_t i = 0; i < n; ++i) {
    left_[i] += other.left_[i] * gain;
    right_[i] += other.right_[i] * gain;
  }
}

// One scale serves both channels, so the stereo balance of the peaks is kept. The loudest sample
// lands exactly on peak, while one at half its level ends at about 0.66 of peak, so quieter parts
// come up.
void StereoBuffer::Master(const float peak) {
  // The tiny starting value avoids dividing by zero when the buffer is silent.
  float loudest = 1e-6f;
  for (const auto* ch : {&left_, &right_})
    for (const float v : *ch) loudest = std::max(loudest, std::fabs(v));
  // Normalise to 1, saturate softly so peaks round off, then bring to the requested level.
  for (auto* ch : {&left_, &right_})
    for (float& v : *ch) v = static_cast<float>(std::tanh(1.3 * v / loudest) / std::tanh(1.3) * peak);
}

void StereoBuffer::FadeOut(const long frames) {
  const long n = Frames();
  for (long i = std::max(0L, n - frames); i < n; ++i) {
    // With frames = 4 the last gains are 1, 0.75, 0.5 and 0.25. If frames exceeds the buffer's
    // length, the fade begins at frame 0 with a gain already below 1.
    const float g = static_cast<float>(n - i) / static_cast<float>(frames);
    left_[static_cast<std::size_t>(i)] *= g;
    right_[static_cast<std::size_t>(i)] *= g;
  }
}

// Mono averages the sides, so a centred note keeps its level while a hard-panned one comes out at
// about 0.71 of it.
std::vector<float> StereoBuffer::Interleaved(const bool mono) const {
  std::vector<float> out;
  out.reserve(left_.size() * (mono ? 1 : 2));
  for (std::size_t i = 0; i < left_.size(); ++i) {
    if (mono) {
      out.push_back(0.5f * (left_[i] + right_[i]));
    } else {
      out.push_back(left_[i]);
      out.push_back(right_[i]);
    }
  }
  return out;
}

// Pitch 69 is 440 Hz and 12 steps double it, so 81 gives 880; fractional pitches work too.
double Frequency(const double pitch) { return 440.0 * std::pow(2.0, (pitch - 69.0) / 12.0); }

// Only Pluck and Harp draw from rng. Timbres whose sustain is 0 fall silent after attack plus
// decay however long the key is held: about 1.4 s for Bell.
void Play(StereoBuffer& out, const Note& n, const Timbre timbre, Rng& rng) {
  switch (timbre) {
    case Timbre::Pluck: PluckString(out, n, rng, 0.55, 1.2); break;
    case Timbre::Harp: PluckString(out, n, rng, 0.35, 2.2); break;
    case Timbre::Bell: Fm(out, n, 3.5, 2.2, 0.5, 0.002, 1.4, 0.0, 0.8, 0.35); break;
    case Timbre::MusicBox: Fm(out, n, 5.0, 1.2, 0.15, 0.001, 0.9, 0.0, 0.5, 0.35); break;
    case Timbre::Marimba: Fm(out, n, 4.0, 1.8, 0.03, 0.001, 0.35, 0.0, 0.2, 0.45); break;
    case Timbre::ElectricPiano: Fm(out, n, 1.0, 1.6, 0.4, 0.002, 1.2, 0.25, 0.35, 0.35); break;
    case Timbre::Lead: Analog(out, n, 2, 0.004, true, 2400, 1.5, 0.006, 0.01, 0.2, 0.7, 0.12, 0.16); break;
    case Timbre::Brass: Analog(out, n, 3, 0.005, false, 1100, 2.0, 0.004, 0.04, 0.25, 0.75, 0.15, 0.2); break;
    case Timbre::Flute:
      Additive(out, n, {{1, 1.0}, {2, 0.25}, {3, 0.08}}, 0.004, 0.05, 0.1, 0.85, 0.12, 0.28, 0);
      break;
    case Timbre::Organ:
      Additive(out, n, {{1, 0.8}, {2, 0.5}, {3, 0.3}, {4, 0.15}, {6, 0.08}}, 0.0, 0.008, 0.05, 0.9, 0.06, 0.18, 0);
      break;
    case Timbre::Pad: Analog(out, n, 3, 0.007, false, 900, 0.0, 0.0, 0.5, 0.5, 0.8, 0.9, 0.14); break;
    case Timbre::Strings: Analog(out, n, 4, 0.006, false, 1500, 0.0, 0.005, 0.25, 0.3, 0.85, 0.5, 0.13); break;
    case Timbre::Bass: Analog(out, n, 1, 0, false, 420, 3.0, 0, 0.005, 0.25, 0.55, 0.08, 0.5); break;
    case Timbre::SubBass:
      Additive(out, n, {{1, 1.0}, {2, 0.2}}, 0.0, 0.01, 0.3, 0.7, 0.1, 0.5, 0);
      break;
  }
}

void Hit(StereoBuffer& out, const double start, const Drum drum, const double velocity, const double pan, Rng& rng) {
  const long first = ToFrame(start);
  OnePole lp;
  // Accumulated from sample to sample, so the falling pitch of the kick and tom bends smoothly.
  double phase = 0;
  auto emit = [&](const long i, const double v) {
    out.AddPanned(first + i, static_cast<float>(v * velocity), static_cast<float>(pan));
  };
  switch (drum) {
    case Drum::Kick:
      for (long i = 0; i < ToFrame(0.35); ++i) {
        const double t = i / double(kRate);
        // The pitch drops from 158 Hz towards 48 Hz and is near 88 Hz after 35 ms. The noise added
        // to the first 40 samples, under 2 ms, gives the click of the beater.
        phase += (48 + 110 * std::exp(-t / 0.035)) / kRate;
        emit(i, 0.9 * std::sin(kTau * phase) * std::exp(-t / 0.18) + (i < 40 ? rng.Range(-0.2, 0.2) : 0));
      }
      break;
    case Drum::Tom:
      for (long i = 0; i < ToFrame(0.4); ++i) {
        const double t = i / double(kRate);
        phase += (110 + 60 * std::exp(-t / 0.05)) / kRate;
        emit(i, 0.6 * std::sin(kTau * phase) * std::exp(-t / 0.15));
      }
      break;
    case Drum::Snare:
      for (long i = 0; i < ToFrame(0.25); ++i) {
        const double t = i / double(kRate);
        const double noise = rng.Range(-1, 1);
        // Noise minus its low-passed self leaves the highs.
        const double bright = noise - lp.Low(noise, 0.25);
        phase += 185.0 / kRate;
        emit(i, 0.45 * bright * std::exp(-t / 0.07) + 0.35 * std::sin(kTau * phase) * std::exp(-t / 0.05));
      }
      break;
    case Drum::Clap:
      for (long i = 0; i < ToFrame(0.25); ++i) {
        const double t = i / double(kRate);
        const double noise = rng.Range(-1, 1);
        const double bright = noise - lp.Low(noise, 0.3);
        // Three bursts 10 ms apart, each loud for 4 ms and then at 0.3, come before one smooth
        // decay, like several hands not quite together.
        const double bursts = t < 0.03 ? (std::fmod(t, 0.01) < 0.004 ? 1.0 : 0.3) : std::exp(-(t - 0.03) / 0.06);
        emit(i, 0.5 * bright * bursts);
      }
      break;
    case Drum::Hat:
    case Drum::OpenHat:
    case Drum::Shaker: {
      const double decay = drum == Drum::Hat ? 0.025 : drum == Drum::OpenHat ? 0.18 : 0.05;
      const double attack = drum == Drum::Shaker ? 0.012 : 0.0005;
      // Five decay times take the level below 1%, so stopping there is barely heard.
      for (long i = 0; i < ToFrame(decay * 5); ++i) {
        const double t = i / double(kRate);
        const double noise = rng.Range(-1, 1);
        const double bright = noise - lp.Low(noise, 0.55);
        emit(i, 0.3 * bright * std::min(1.0, t / attack) * std::exp(-t / decay));
      }
      break;
    }
    case Drum::Rim:
      for (long i = 0; i < ToFrame(0.06); ++i) {
        const double t = i / double(kRate);
        emit(i, 0.4 * (std::sin(kTau * 1700 * t) + 0.5 * std::sin(kTau * 820 * t)) * std::exp(-t / 0.012));
      }
      break;
  }
}

void Reverb(StereoBuffer& buffer, const double wet, const double size) {
  // Four parallel combs and two all-passes per side, lengths kept mutually prime.
  const std::array<int, 4> combs{1116, 1188, 1277, 1356};
  const std::array<int, 2> allpasses{556, 441};
  // Must stay below 1 or the comb tails would never die away: size 1 gives 0.82, and 2.5 would
  // reach 1.
  const double feedback = 0.7 + 0.12 * size;
  const long n = buffer.Frames();
  for (int side = 0; side < 2; ++side) {
    std::vector<float>& ch = side == 0 ? buffer.Left() : buffer.Right();
    const std::vector<float> dry = ch;
    std::vector<std::vector<double>> comb;
    std::vector<std::vector<double>> allpass;
    // The right side's lines are slightly longer, so the two tails differ and sound wide. At size
    // 1 the first left comb is 558 * 1.1, cut to 613 samples.
    for (const int len : combs) comb.emplace_back(static_cast<std::size_t>((len + side * 23) / 2 * (0.6 + 0.5 * size)), 0.0);
    for (const int len : allpasses) allpass.emplace_back(static_cast<std::size_t>((len + side * 23) / 2), 0.0);
    std::vector<double> damp(combs.size(), 0.0);
    std::vector<std::size_t> ci(combs.size(), 0), ai(allpasses.size(), 0);
    // A looping track runs through twice and keeps the second pass, so the tail of the end
    // is already in the reverb when the start is heard again.
    const int passes = buffer.Loops() ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
      for (long i = 0; i < n; ++i) {
        const double x = dry[static_cast<std::size_t>(i)] * 0.3;
        double sum = 0;
        for (std::size_t c = 0; c < comb.size(); ++c) {
          auto& line = comb[c];
          const double y = line[ci[c]];
          // Low-passes what is fed back, so the tail grows duller as it fades.
          damp[c] = y * 0.6 + damp[c] * 0.4;
          line[ci[c]] = x + damp[c] * feedback;
          if (++ci[c] == line.size()) ci[c] = 0;
          sum += y;
        }
        for (std::size_t a = 0; a < allpass.size(); ++a) {
          auto& line = allpass[a];
          const double b = line[ai[a]];
          // The all-passes run in series on the combs' sum, each smearing the echoes into a denser
          // tail.
          line[ai[a]] = sum + b * 0.5;
          sum = b - sum;
          if (++ai[a] == line.size()) ai[a] = 0;
        }
        if (pass == passes - 1)
          ch[static_cast<std::size_t>(i)] = static_cast<float>(dry[static_cast<std::size_t>(i)] + wet * sum);
      }
    }
  }
}

}  // namespace synth
