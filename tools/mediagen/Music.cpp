/*
 * Composes whole tracks from style tables, with the variation drawn from random numbers seeded by
 * the track's name. ComposeTrack uses a built-in style when the name has one; otherwise words in
 * the mood choose a style, which is then shifted in key and tempo. A Composer walks that style bar
 * by bar, writes melody, chords, bass, arpeggio and drums into separate buffers, and mixes them at
 * the end. Harmony stays in scale degrees until Pitch turns them into MIDI notes, so the same
 * part-writing serves major and minor keys alike.
 */
#include "Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace {

using synth::Drum;
using synth::Note;
using synth::StereoBuffer;
using synth::Timbre;

// The values index the rows of kScales, so both must keep the same order.
enum Scale { kMajor, kMinor, kHarmonicMinor, kDorian, kMixolydian };
constexpr std::array<std::array<int, 7>, 5> kScales{{{0, 2, 4, 5, 7, 9, 11},
                                                     {0, 2, 3, 5, 7, 8, 10},
                                                     {0, 2, 3, 5, 7, 8, 11},
                                                     {0, 2, 3, 5, 7, 9, 10},
                                                     {0, 2, 4, 5, 7, 9, 10}}};

enum class ChordMode { Held, Offbeat, Waltz, Stabs };
enum class BassMode { Held, RootFifth, Walking, Pedal, Syncopated, Waltz };
enum class ArpMode { None, Up16, UpDown8, Broken8 };

// One row of settings drives a whole track. Drums() reads the three patterns by index without
// checking their length, so each needs at least meter * 4 characters: 16 in 4/4, 12 in 3/4.
struct Style {
  double bpm;
  int meter;
  int bars;
  int root;       // MIDI note of the key's tonic, in the lead's octave
  Scale scale;
  // Neither list may be empty, because Compose() takes the bar modulo its size. Eight entries keep
  // the cycle in step with the eight-bar phrases.
  std::vector<int> chordsA, chordsB;  // scale degree of each bar's chord
  Timbre lead, chord, bass, arp;
  ChordMode chordMode;
  BassMode bassMode;
  ArpMode arpMode;
  const char* kick;  // one character per sixteenth of a bar: 'x' loud, 'o' soft, '.' rest
  const char* snare;
  const char* hat;
  double swing;      // delay of the off-beat eighth, as a share of an eighth
  double density;    // melody notes per beat, roughly
  bool sevenths;
  double reverb;
  std::array<double, 5> gains;  // lead, chord, bass, arp, drums
  Drum snareDrum;
};

// The game's own tracks. Each has its own tempo, key, metre, instruments and groove.
const std::map<std::string, Style>& Styles() {
  // Built once on the first call and kept, so references to its styles stay valid for a Composer.
  static const std::map<std::string, Style> kStyles{
      // Title: heroic and driving, D minor, strings and a square lead over a pulsing bass.
      {"Rebellion", {132, 4, 32, 62, kMinor, {0, 5, 2, 6, 0, 5, 3, 4}, {3, 4, 5, 6, 3, 4, 2, 4},
                     Timbre::Lead, Timbre::Strings, Timbre::Bass, Timbre::Pluck, ChordMode::Held,
                     BassMode::Pedal, ArpMode::Up16, "x...x...x...x.x.", "....x.......x...",
                     "x.x.x.x.x.x.x.x.", 0.0, 1.6, false, 0.25, {0.8, 0.55, 0.8, 0.35, 0.9}, Drum::Snare}},
      // Selection: relaxed and waiting, F major sevenths on an electric piano, light swing.
      {"bgm_0", {92, 4, 16, 65, kMajor, {0, 5, 3, 4, 2, 5, 1, 4}, {3, 2, 1, 4, 3, 2, 1, 4},
                 Timbre::ElectricPiano, Timbre::Pad, Timbre::SubBass, Timbre::Marimba, ChordMode::Held,
                 BassMode::RootFifth, ArpMode::Broken8, "x.......x.......", "....o.......o...",
                 "..x...x...x...x.", 0.25, 1.1, true, 0.3, {0.9, 0.5, 0.7, 0.35, 0.6}, Drum::Rim}},
      // Match one: jaunty, G major, a flute over off-beat organ and a walking bass.
      {"bgm_1", {140, 4, 32, 67, kMajor, {0, 3, 1, 4, 0, 5, 1, 4}, {3, 3, 0, 5, 1, 4, 0, 4},
                 Timbre::Flute, Timbre::Organ, Timbre::Bass, Timbre::Pluck, ChordMode::Offbeat,
                 BassMode::Walking, ArpMode::None, "x.....x...x.....", "....x.......x...",
                 "x.x.x.x.x.x.x.xo", 0.3, 1.5, false, 0.2, {0.8, 0.45, 0.8, 0.3, 0.75}, Drum::Snare}},
      // Match two: tense, E harmonic minor, a plucked ostinato and strings over a pedal.
      {"bgm_2", {112, 4, 24, 64, kHarmonicMinor, {0, 0, 3, 4, 5, 3, 4, 4}, {5, 5, 3, 3, 1, 1, 4, 4},
                 Timbre::Strings, Timbre::Pad, Timbre::SubBass, Timbre::Pluck, ChordMode::Held,
                 BassMode::Pedal, ArpMode::Up16, "x..x..x.x..x..x.", "....x.......x..o",
                 "oooooooooooooooo", 0.0, 0.9, false, 0.3, {0.75, 0.4, 0.8, 0.45, 0.7}, Drum::Snare}},
      // Match three: playful A dorian, marimba and bells, syncopated bass and claps.
      {"bgm_3", {120, 4, 32, 69, kDorian, {0, 3, 0, 3, 6, 3, 0, 4}, {2, 3, 4, 3, 2, 3, 4, 4},
                 Timbre::Bell, Timbre::ElectricPiano, Timbre::Bass, Timbre::Marimba, ChordMode::Stabs,
                 BassMode::Syncopated, ArpMode::UpDown8, "x..x....x..x....", "....x.......x...",
                 "..x...x...x...x.", 0.15, 1.4, true, 0.22, {0.7, 0.45, 0.8, 0.4, 0.7}, Drum::Clap}},
      // Album and rewards: a warm waltz in B flat, music box and harp over soft strings.
      {"Corvanne", {84, 3, 24, 70, kMajor, {0, 2, 3, 0, 1, 4, 0, 5}, {3, 4, 2, 5, 1, 4, 0, 0},
                    Timbre::MusicBox, Timbre::Harp, Timbre::SubBass, Timbre::Strings, ChordMode::Waltz,
                    BassMode::Waltz, ArpMode::None, "............", "............", "....o...o...",
                    0.0, 1.0, false, 0.45, {0.9, 0.55, 0.6, 0.35, 0.3}, Drum::Shaker}},
  };
  return kStyles;
}

// Moods of script music map onto the game's styles (and one of their own for sorrow).
const Style& StyleForMood(const std::string& mood, const std::string& name) {
  static const Style kSorrow{72, 4, 16, 60, kMinor, {0, 5, 3, 4, 0, 5, 6, 4}, {5, 3, 0, 4, 5, 3, 4, 4},
                             Timbre::Flute, Timbre::Strings, Timbre::SubBass, Timbre::Harp, ChordMode::Held,
                             BassMode::Held, ArpMode::UpDown8, "................", "................",
                             "................", 0.0, 0.7, true, 0.45, {0.85, 0.5, 0.6, 0.35, 0.0}, Drum::Rim};
  struct Word { const char* word; const char* style; };
  // The first entry found anywhere in the mood wins, so order matters: "calm night" gives bgm_3
  // because "night" stands before "calm". 不穏 must stay ahead of 穏, which it contains, or uneasy
  // scenes would get the calm style. An empty style name stands for kSorrow.
  static const Word kWords[] = {
      {"sad", ""}, {"sorrow", ""}, {"melanch", ""}, {"悲", ""}, {"切な", ""}, {"寂", ""}, {"涙", ""},
      {"tense", "bgm_2"}, {"danger", "bgm_2"}, {"dark", "bgm_2"}, {"緊張", "bgm_2"}, {"不穏", "bgm_2"}, {"危", "bgm_2"},
      {"battle", "Rebellion"}, {"heroic", "Rebellion"}, {"決戦", "Rebellion"}, {"熱", "Rebellion"}, {"激", "Rebellion"},
      {"festival", "bgm_3"}, {"magic", "bgm_3"}, {"myster", "bgm_3"}, {"night", "bgm_3"}, {"祭", "bgm_3"}, {"夜", "bgm_3"},
      {"神秘", "bgm_3"}, {"不思議", "bgm_3"},
      {"playful", "bgm_1"}, {"happy", "bgm_1"}, {"bright", "bgm_1"}, {"cheer", "bgm_1"}, {"comic", "bgm_1"},
      {"明る", "bgm_1"}, {"楽し", "bgm_1"}, {"賑", "bgm_1"},
      {"calm", "bgm_0"}, {"gentle", "bgm_0"}, {"peace", "bgm_0"}, {"daily", "bgm_0"}, {"穏", "bgm_0"}, {"日常", "bgm_0"}, {"静", "bgm_0"},
      {"warm", "Corvanne"}, {"romantic", "Corvanne"}, {"tender", "Corvanne"}, {"恋", "Corvanne"}, {"温", "Corvanne"}, {"優し", "Corvanne"},
  };
  for (const Word& w : kWords) {
    if (mood.find(w.word) == std::string::npos) continue;
    if (w.style[0] == '\0') return kSorrow;
    return Styles().at(w.style);
  }
  // No known word in the mood: the track's name picks the style instead.
  static const char* const kAny[] = {"bgm_0", "bgm_1", "bgm_3", "Corvanne"};
  return Styles().at(kAny[Rng::FromName(name).Below(4)]);
}

// Scale degree (any integer) to a MIDI note in the style's key.
double Pitch(const Style& s, const int degree, const int octaveShift = 0) {
  // Rounding down, not towards zero, keeps step within 0 to 6 for degrees below the tonic. In F
  // major (root 65), degree -1 becomes octave -1 and step 6: 65 - 12 + 11 = 64, the E just below.
  const int octave = static_cast<int>(std::floor(degree / 7.0));
  const int step = degree - octave * 7;
  return s.root + 12 * (octave + octaveShift) + kScales[s.scale][static_cast<std::size_t>(step)];
}

// The three lists run in parallel, one entry per note.
struct Motif {
  std::vector<int> onsets;     // in eighths from the start of two bars
  std::vector<int> lengths;    // in eighths
  std::vector<int> steps;      // scale steps from the previous note
};

Motif MakeMotif(const Style& s, Rng& rng) {
  Motif m;
  const int slots = s.meter * 2 * 2;
  // A beat has two eighths, so half the density is the chance that a slot starts a note. Density
  // 1.5 gives 0.75, moved to 0.9 on the beat and 0.65 off it.
  const double p = std::clamp(s.density / 2.0, 0.2, 0.9);
  for (int i = 0; i < slots; ++i) {
    const bool strong = i % 2 == 0;
    // Slot 0 is taken without a draw, so a motif is never empty and starts on the bar.
    if (i == 0 || rng.Unit() < (strong ? p + 0.15 : p - 0.1)) m.onsets.push_back(i);
  }
  for (std::size_t k = 0; k < m.onsets.size(); ++k) {
    // A note lasts until the next one, but at most four eighths: onsets 0 and 6 give a length of
    // 4, then a rest of 2.
    const int next = k + 1 < m.onsets.size() ? m.onsets[k + 1] : slots;
    int len = std::min(next - m.onsets[k], 4);
    if (len > 1 && rng.Unit() < 0.15) len -= 1;  // a breath now and then
    m.lengths.push_back(len);
    static const int kSteps[] = {-2, -1, -1, 0, 1, 1, 2, 2, -3, 3, 4, -4};
    m.steps.push_back(kSteps[rng.Below(12)]);
  }
  return m;
}

// The chord tone of `chord` nearest to `degree`.
int NearestChordTone(const int degree, const int chord) {
  // Candidates come in rising order and only a strictly closer one replaces the best, so a tie
  // goes to the lower tone: degree 3 over chord 0 lies between 2 and 4 and becomes 2.
  int best = chord, bestDistance = 99;
  for (int octave = -2; octave <= 2; ++octave)
    for (const int t : {0, 2, 4}) {
      const int candidate = chord + t + 7 * octave;
      if (std::abs(candidate - degree) < bestDistance) {
        bestDistance = std::abs(candidate - degree);
        best = candidate;
      }
    }
  return best;
}

// Writes one track and is meant for a single Compose() call, since the part buffers and rng_ carry
// their state along. The style is held by reference and must outlive the object.
class Composer {
 public:
  Composer(const Style& style, const std::string& name)
      : s_(style), rng_(Rng::FromName(name)), beat_(60.0 / style.bpm), bar_(beat_ * style.meter),
        frames_(std::lround(style.bars * bar_ * synth::kRate)),
        lead_(frames_, true), chords_(frames_, true), bass_(frames_, true), arp_(frames_, true), drums_(frames_, true) {}

  StereoBuffer Compose() {
    // The motifs are drawn before any note is played. Every part shares rng_, so adding, removing
    // or moving a draw changes the random details that follow it.
    const Motif a = MakeMotif(s_, rng_), a2 = MakeMotif(s_, rng_), b = MakeMotif(s_, rng_);
    int degree = 4;
    for (int bar = 0; bar < s_.bars; ++bar) {
      const int phrase = bar / 8;
      // Bars 16 to 23 of each 32 form the bridge.
      const bool bridge = phrase % 4 == 2;
      const std::vector<int>& chords = bridge ? s_.chordsB : s_.chordsA;
      const int chord = chords[static_cast<std::size_t>(bar % chords.size())];
      const double t0 = bar * bar_;
      // Melody comes in two-bar motifs: A for the first half of a phrase, a sibling for the
      // second, the bridge its own; each restarts from the bar's chord, so it follows the harmony.
      if (bar % 2 == 0) {
        const Motif& m = bridge ? b : (bar % 8 < 4 ? a : a2);
        // The last degree is handed to the next motif, so the tune moves on from where it stopped.
        degree = Melody(m, t0, chord, degree, bar % 8 == 6);
      }
      Chords(t0, chord);
      // The following chord is what a walking bass heads for; the modulo wraps from the last entry
      // to the first.
      Bass(t0, chord, chords[static_cast<std::size_t>((bar + 1) % chords.size())]);
      // Tracks of 24 bars or more open thinly: for the first eight bars the arpeggio plays every
      // other step and the hat is silent.
      Arpeggio(t0, chord, phrase == 0 && s_.bars >= 24);
      Drums(t0, bar, phrase == 0 && s_.bars >= 24);
    }
    StereoBuffer mix(frames_, true);
    mix.Mix(lead_, static_cast<float>(s_.gains[0]));
    mix.Mix(chords_, static_cast<float>(s_.gains[1]));
    mix.Mix(arp_, static_cast<float>(s_.gains[3]));
    // Placed between the mixes on purpose: lead, chords and arpeggio get the reverb, while bass
    // and drums are added after it and stay dry.
    synth::Reverb(mix, s_.reverb, 0.7);
    mix.Mix(bass_, static_cast<float>(s_.gains[2]));
    mix.Mix(drums_, static_cast<float>(s_.gains[4]));
    mix.Master(0.8f);
    return mix;
  }

 private:
  // Turns an eighth's index into seconds, delaying the odd ones. At 140 bpm with swing 0.3, eighth
  // 1 falls at 0.214 + 0.064 = 0.279 s.
  double Swung(const int eighth) const {
    return eighth * beat_ / 2 + (eighth % 2 == 1 ? s_.swing * beat_ / 2 : 0.0);
  }

  int Melody(const Motif& m, const double t0, const int chord, int degree, const bool cadence) {
    for (std::size_t k = 0; k < m.onsets.size(); ++k) {
      const bool downbeat = m.onsets[k] % (s_.meter * 2) == 0;
      degree += m.steps[k];
      // The first eighth of either bar is pulled onto a chord tone; the notes between move freely
      // by their steps.
      if (downbeat) degree = NearestChordTone(degree, chord);
      // Keep the tune inside a singable octave and a half.
      while (degree > 10) degree -= 7;
      while (degree < -2) degree += 7;
      double length = m.lengths[k] * beat_ / 2;
      const bool last = k + 1 == m.onsets.size();
      if (cadence && last) {
        // A phrase closes on a tone of the tonic chord, whatever chord the bar has, and holds it
        // for at least a beat and a half.
        degree = NearestChordTone(degree, 0);
        length = std::max(length, beat_ * 1.5);
      }
      const double start = t0 + Swung(m.onsets[k]) + rng_.Range(-0.004, 0.004);
      synth::Play(lead_, Note{start, length * 0.92, Pitch(s_, degree), downbeat ? 0.9 : 0.72 + rng_.Range(0, 0.12),
                              rng_.Range(-0.15, 0.15)}, s_.lead, rng_);
    }
    return degree;
  }

  // Stacks thirds by skipping scale degrees, and the scale makes them major or minor. In G major
  // (root 67), chord 4 gives degrees 4, 6, 8, which are notes 74, 78, 81: D, F sharp, A.
  std::vector<int> Voicing(const int chord) const {
    std::vector<int> tones{chord, chord + 2, chord + 4};
    if (s_.sevenths) tones.push_back(chord + 6);
    return tones;
  }

  void Chords(const double t0, const int chord) {
    const auto tones = Voicing(chord);
    auto play = [&](const double start, const double length, const double velocity) {
      for (std::size_t i = 0; i < tones.size(); ++i)
        synth::Play(chords_, Note{start, length, Pitch(s_, tones[i], -1), velocity, -0.4 + 0.8 * i / tones.size()},
                    s_.chord, rng_);
    };
    switch (s_.chordMode) {
      case ChordMode::Held: play(t0, bar_ * 0.98, 0.6); break;
      case ChordMode::Offbeat:
        for (int beat = 0; beat < s_.meter; ++beat) play(t0 + Swung(beat * 2 + 1), beat_ * 0.3, 0.55);
        break;
      case ChordMode::Stabs:
        play(t0, beat_ * 0.6, 0.6);
        play(t0 + beat_ * 1.5, beat_ * 0.4, 0.5);
        // The fourth beat, so Stabs needs a bar of four; in 3/4 this would land on the next bar's
        // start.
        play(t0 + beat_ * 3, beat_ * 0.6, 0.5);
        break;
      case ChordMode::Waltz:
        // Beat one is left to the bass, which plays it in BassMode::Waltz.
        play(t0 + beat_, beat_ * 0.8, 0.45);
        play(t0 + 2 * beat_, beat_ * 0.8, 0.4);
        break;
    }
  }

  void Bass(const double t0, const int chord, const int next) {
    auto note = [&](const double start, const double length, const int degree, const double velocity) {
      synth::Play(bass_, Note{start, length, Pitch(s_, degree, -2), velocity, 0}, s_.bass, rng_);
    };
    switch (s_.bassMode) {
      case BassMode::Held: note(t0, bar_ * 0.95, chord, 0.8); break;
      case BassMode::RootFifth:
        note(t0, beat_ * 1.8, chord, 0.85);
        note(t0 + 2 * beat_, beat_ * 1.8, chord + 4, 0.7);
        break;
      case BassMode::Walking: {
        // Four steps that arrive at the next bar's root.
        const int target = next + (next < chord - 3 ? 7 : 0);
        // Integer division moves the line towards target, with a leap of two on the third beat.
        // From chord 0 to 3 it plays 0, 0, 3, 2, and the next bar opens on 3. When the next root
        // is more than three degrees lower, target is its octave above, so the line climbs.
        for (int beat = 0; beat < s_.meter; ++beat) {
          const int degree = beat == 0 ? chord : chord + (target - chord) * beat / s_.meter + (beat == 2 ? 2 : 0);
          note(t0 + beat * beat_, beat_ * 0.85, degree, beat == 0 ? 0.9 : 0.7);
        }
        break;
      }
      case BassMode::Pedal:
        // These eighths skip Swung(), which suits the styles using Pedal, as their swing is 0.
        for (int e = 0; e < s_.meter * 2; ++e) note(t0 + e * beat_ / 2, beat_ * 0.42, chord, e % 2 == 0 ? 0.85 : 0.6);
        break;
      case BassMode::Syncopated:
        note(t0, beat_ * 0.7, chord, 0.9);
        note(t0 + beat_ * 0.75, beat_ * 0.5, chord, 0.6);
        note(t0 + beat_ * 2, beat_ * 0.7, chord + 4, 0.8);
        // The root an octave up, on the last off-beat, leads into the next bar; it too needs four
        // beats.
        note(t0 + beat_ * 3.5, beat_ * 0.45, chord + 7, 0.65);
        break;
      case BassMode::Waltz: note(t0, beat_ * 0.95, chord, 0.8); break;
    }
  }

  void Arpeggio(const double t0, const int chord, const bool sparse) {
    if (s_.arpMode == ArpMode::None) return;
    const auto tones = Voicing(chord);
    std::vector<int> cycle;
    for (const int octave : {0, 7}) for (const int t : tones) cycle.push_back(t + octave);
    const bool sixteenths = s_.arpMode == ArpMode::Up16;
    const int steps = s_.meter * (sixteenths ? 4 : 2);
    for (int i = 0; i < steps; ++i) {
      if (sparse && i % 2 == 1) continue;
      int index = i % static_cast<int>(cycle.size());
      if (s_.arpMode == ArpMode::UpDown8) {
        // Leaving out the two end tones on the way down avoids repeating them. Six tones give a
        // period of 10, so eight steps run 0 1 2 3 4 5 4 3. Eight tones give 14, so a 4/4 bar ends
        // at the top.
        const int period = static_cast<int>(cycle.size()) * 2 - 2;
        index = i % period;
        if (index >= static_cast<int>(cycle.size())) index = period - index;
      } else if (s_.arpMode == ArpMode::Broken8) {
        // These are positions in cycle, not degrees: with sevenths on chord 0 they play 0, 4, 2,
        // 6, 4, 7, 6, 2.
        static const int kBroken[] = {0, 2, 1, 3, 2, 4, 3, 1};
        index = kBroken[i % 8] % static_cast<int>(cycle.size());
      }
      const double step = sixteenths ? beat_ / 4 : beat_ / 2;
      const double start = t0 + (sixteenths ? i * step : Swung(i));
      synth::Play(arp_, Note{start, step * 0.8, Pitch(s_, cycle[static_cast<std::size_t>(index)]), i % 4 == 0 ? 0.7 : 0.5,
                             (i % 2 == 0 ? 0.35 : -0.35)}, s_.arp, rng_);
    }
  }

  // Plays one bar of the patterns. The tom fill depends on the kick opening with 'x', so a style
  // with a resting kick, such as Corvanne, gets none.
  void Drums(const double t0, const int bar, const bool sparse) {
    const int steps = s_.meter * 4;
    for (int i = 0; i < steps; ++i) {
      // Sixteenth 2 of a beat is its off-beat eighth, delayed just as Swung() does, so the drums
      // stay with the melody.
      const double start = t0 + i * beat_ / 4 + (i % 4 == 2 ? s_.swing * beat_ / 2 : 0.0);
      auto hit = [&](const char c, const Drum d, const double pan) {
        if (c == 'x') synth::Hit(drums_, start, d, 0.9, pan, rng_);
        if (c == 'o') synth::Hit(drums_, start, d, 0.5, pan, rng_);
      };
      hit(s_.kick[i], Drum::Kick, 0);
      if (!sparse) hit(s_.hat[i], Drum::Hat, 0.3);
      hit(s_.snare[i], s_.snareDrum, -0.1);
    }
    // A fill into each new phrase.
    if (bar % 8 == 7 && s_.kick[0] == 'x')
      for (int i = 0; i < 4; ++i) synth::Hit(drums_, t0 + bar_ - beat_ + i * beat_ / 4, Drum::Tom, 0.4 + 0.1 * i, -0.3 + 0.2 * i, rng_);
  }

  const Style& s_;
  Rng rng_;
  // Members are initialised in the order declared here, and each of these lengths is computed from
  // the one before, with frames_ then sizing the buffers. Keep the order.
  double beat_, bar_;
  long frames_;
  StereoBuffer lead_, chords_, bass_, arp_, drums_;
};

}  // namespace

synth::StereoBuffer ComposeTrack(const std::string& name, const std::string& mood) {
  const auto& styles = Styles();
  const auto own = styles.find(name);
  // A built-in track ignores the mood and keeps its written key and tempo.
  if (own != styles.end()) return Composer(own->second, name).Compose();
  // A script's track: its mood's style, moved to another key and tempo by its name.
  Style style = StyleForMood(mood, name);
  // Instruments the mood names take the lead.
  struct Voice { const char* word; Timbre timbre; };
  // Again the first match wins, so "strings and harp" gives the harp. Just the lead changes; the
  // other parts keep the style's instruments.
  static const Voice kVoices[] = {{"accordion", Timbre::Organ}, {"flute", Timbre::Flute}, {"pizzicato", Timbre::Pluck},
                                  {"bell", Timbre::Bell}, {"piano", Timbre::ElectricPiano}, {"harp", Timbre::Harp},
                                  {"strings", Timbre::Strings}, {"music box", Timbre::MusicBox}};
  for (const Voice& v : kVoices)
    if (mood.find(v.word) != std::string::npos) {
      style.lead = v.timbre;
      break;
    }
  // The suffix gives this generator a different seed from the Composer's, which uses the bare
  // name. The key moves by up to three semitones and the tempo by up to six per cent: 92 bpm
  // becomes about 86.5 to 97.5.
  Rng rng = Rng::FromName(name + "/key");
  style.root += rng.Below(7) - 3;
  style.bpm *= rng.Range(0.94, 1.06);
  return Composer(style, name).Compose();
}
