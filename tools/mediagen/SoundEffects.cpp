/*
 * Synthesizes the game's short sound effects by key. MakeEffect looks the key up in a table of
 * recipes, makes a buffer of the recipe's length and lets the recipe mix its layers into it from
 * glides, filtered noise and the synth's notes and drums; the result is then faded out and
 * mastered. A key without a recipe gets a chime instead. The random generator is made from the key
 * and passed through all steps, so adding or reordering random draws changes the sounds that
 * follow.
 */
#include "SoundEffects.h"

#include <cmath>
#include <functional>
#include <map>

namespace {

using synth::Drum;
using synth::kRate;
using synth::Note;
using synth::StereoBuffer;
using synth::Timbre;

constexpr double kTau = 6.283185307179586;

long Frames(const double seconds) { return std::lround(seconds * kRate); }

// A sine or triangle glide from f0 to f1 with an exponential decay.
void Glide(StereoBuffer& b, const double start, const double length, const double f0, const double f1,
           const double gain, const double decay, const bool triangle = false) {
  // The phase is added up sample by sample, in cycles, so the wave stays unbroken while the
  // frequency moves. The glide is even in pitch: 2400 to 1800 passes about 2078 halfway, not 2100.
  // Both frequencies must be above 0. decay is the time in which the level falls to about 37
  // percent.
  double phase = 0;
  for (long i = 0; i < Frames(length); ++i) {
    const double t = i / double(kRate);
    const double f = f0 * std::pow(f1 / f0, t / length);
    phase += f / kRate;
    phase -= std::floor(phase);
    const double wave = triangle ? 1.0 - 4.0 * std::fabs(phase - 0.5) : std::sin(kTau * phase);
    const double env = std::min(1.0, t / 0.003) * std::exp(-t / decay);
    b.AddPanned(Frames(start) + i, static_cast<float>(wave * env * gain), 0);
  }
}

// Filtered noise whose brightness sweeps from c0 to c1 (0..1 one-pole coefficients).
void Swish(StereoBuffer& b, Rng& rng, const double start, const double length, const double c0, const double c1,
           const double gain, const double attack) {
  // Noise runs through two low-passes in a row, and their difference keeps a band between them; a
  // larger c lets more treble in. The envelope reaches zero at the end of length whatever the
  // attack, so a long attack also lowers the peak: 0.35 in a length of 1 peaks at about 0.42.
  // attack must be above 0.
  double low = 0, band = 0;
  for (long i = 0; i < Frames(length); ++i) {
    const double t = i / double(kRate);
    const double c = c0 + (c1 - c0) * t / length;
    const double x = rng.Range(-1, 1);
    low += c * (x - low);
    band += 0.5 * (low - band);
    const double env = std::min(1.0, t / attack) * std::pow(1.0 - t / length, 2.0);
    b.AddPanned(Frames(start) + i, static_cast<float>((low - band) * env * gain * 3.0), 0);
  }
}

void Tone(StereoBuffer& b, Rng& rng, const double start, const double length, const double pitch,
          const Timbre timbre, const double velocity = 0.8) {
  synth::Play(b, Note{start, length, pitch, velocity, 0}, timbre, rng);
}

using Maker = std::function<void(StereoBuffer&, Rng&)>;

// seconds sizes the buffer before make runs, so it has to cover the last event the maker places,
// with its length.
struct Recipe {
  double seconds;
  Maker make;
};

const std::map<std::string, Recipe>& Recipes() {
  static const std::map<std::string, Recipe> kRecipes{
      {"select", {0.18, [](StereoBuffer& b, Rng& rng) {
         Tone(b, rng, 0, 0.05, 91, Timbre::Bell, 0.7);
         Glide(b, 0, 0.04, 2400, 1800, 0.15, 0.01);
       }}},
      {"enter", {0.6, [](StereoBuffer& b, Rng& rng) {
         Tone(b, rng, 0, 0.08, 79, Timbre::Bell);
         Tone(b, rng, 0.07, 0.2, 86, Timbre::Bell);
       }}},
      {"cancel", {0.4, [](StereoBuffer& b, Rng& rng) {
         Tone(b, rng, 0, 0.07, 72, Timbre::Marimba);
         Tone(b, rng, 0.08, 0.15, 65, Timbre::Marimba);
       }}},
      {"card_draw", {0.2, [](StereoBuffer& b, Rng& rng) {
         Swish(b, rng, 0, 0.16, 0.15, 0.7, 0.9, 0.02);
       }}},
      {"card_shuffle", {0.55, [](StereoBuffer& b, Rng& rng) {
         // The riffle: clicks that come faster and faster as the halves interleave.
         double t = 0;
         // The steps shrink from 0.032 to 0.014 seconds and add up to 0.368; the closing swish of
         // 0.12 then ends at 0.488, inside the 0.55 of the recipe.
         for (int i = 0; i < 16; ++i) {
           Swish(b, rng, t, 0.025, 0.8, 0.6, 0.8, 0.001);
           t += 0.032 - i * 0.0012;
         }
         Swish(b, rng, t, 0.12, 0.3, 0.8, 0.7, 0.01);
       }}},
      {"card_dis", {0.35, [](StereoBuffer& b, Rng& rng) {
         Swish(b, rng, 0, 0.18, 0.7, 0.1, 0.8, 0.005);
         synth::Hit(b, 0.12, Drum::Tom, 0.6, 0, rng);
       }}},
      {"card_buy", {0.6, [](StereoBuffer& b, Rng&) {
         // Two coins: inharmonic metal partials, the second a touch higher.
         for (const double at : {0.0, 0.09}) {
           const double base = at == 0 ? 2300 : 2650;
           // Dividing by 2.76 makes base the middle partial: 2300 gives about 833, 2300 and 4500.
           // Start and end frequency are equal, so the pitch stands still, and higher partials are
           // quieter.
           for (const double ratio : {1.0, 2.76, 5.4}) Glide(b, at, 0.45, base * ratio / 2.76, base * ratio / 2.76, 0.12 / ratio, 0.12);
         }
       }}},
      {"card_use", {0.7, [](StereoBuffer& b, Rng& rng) {
         Swish(b, rng, 0, 0.08, 0.5, 0.9, 0.8, 0.002);
         // The comparison counts as 1 on the last note and lowers it by one, so the pitches are
         // 72, 76, 80 and 83.
         for (int i = 0; i < 4; ++i) synth::Play(b, Note{0.04 + i * 0.045, 0.1, 72.0 + i * 4 - (i == 3), 0.55, 0}, Timbre::Harp, rng);
       }}},
      {"card_effect_b", {1.0, [](StereoBuffer& b, Rng& rng) {
         // Value drained away: a wobbling tone sinking, then a coin falling out of reach.
         double phase = 0;
         // Glide has neither a sawtooth nor a wobble, so the wave is made here. The frequency
         // sinks from 520 to 520 * 0.35 = 182 while swaying 6 percent either way, 9 times a
         // second.
         for (long i = 0; i < Frames(0.7); ++i) {
           const double t = i / double(kRate);
           const double f = 520 * std::pow(0.35, t / 0.7) * (1 + 0.06 * std::sin(kTau * 9 * t));
           phase += f / kRate;
           const double saw = 2 * (phase - std::floor(phase)) - 1;
           b.AddPanned(i, static_cast<float>(saw * 0.25 * std::exp(-t / 0.5)), 0);
         }
         Tone(b, rng, 0.55, 0.1, 88, Timbre::Bell, 0.5);
         Tone(b, rng, 0.68, 0.1, 84, Timbre::Bell, 0.35);
       }}},
      {"card_effect_s", {1.1, [](StereoBuffer& b, Rng& rng) {
         // A gust sweeping every hand: noise swelling and a low boom under it.
         Swish(b, rng, 0, 1.0, 0.05, 0.6, 1.0, 0.35);
         Glide(b, 0.25, 0.8, 90, 45, 0.7, 0.35);
       }}},
      {"card_effect_p", {0.9, [](StereoBuffer& b, Rng& rng) {
         // A blade drawn: a slash of noise and a ringing, inharmonic edge.
         Swish(b, rng, 0, 0.1, 0.9, 0.4, 0.9, 0.001);
         for (const double ratio : {1.0, 1.47, 2.09, 2.91}) Glide(b, 0.02, 0.8, 1700 * ratio, 1650 * ratio, 0.09, 0.25);
       }}},
      {"cg_win", {2.4, [](StereoBuffer& b, Rng& rng) {
         const double notes[] = {60, 64, 67, 72};
         // The four notes start 0.12 apart and the last ends at 0.47, just before the chord, kick
         // and hat land together at 0.5. The snare roll below grows from 0.25 to 0.6 over the same
         // run-up.
         for (int i = 0; i < 4; ++i) synth::Play(b, Note{i * 0.12, 0.11, notes[i], 0.8, 0}, Timbre::Brass, rng);
         for (const double p : {60.0, 64.0, 67.0, 72.0, 76.0}) synth::Play(b, Note{0.5, 1.2, p, 0.6, 0}, Timbre::Brass, rng);
         for (int i = 0; i < 8; ++i) synth::Hit(b, i * 0.06, Drum::Snare, 0.25 + i * 0.05, 0, rng);
         synth::Hit(b, 0.5, Drum::Kick, 1.0, 0, rng);
         synth::Hit(b, 0.5, Drum::OpenHat, 0.6, 0, rng);
         for (int i = 0; i < 5; ++i) Tone(b, rng, 0.55 + i * 0.09, 0.3, 84.0 + i * 3, Timbre::Bell, 0.4);
       }}},
      {"cg_lose", {2.4, [](StereoBuffer& b, Rng& rng) {
         const double notes[] = {67, 63, 60, 55};
         // The last note starts at 3 * 0.28 = 0.84 and is held for 1.2; the pad chord below has
         // the same start and length, so change them together.
         for (int i = 0; i < 4; ++i)
           synth::Play(b, Note{i * 0.28, i == 3 ? 1.2 : 0.25, notes[i], 0.7, 0}, Timbre::ElectricPiano, rng);
         for (const double p : {43.0, 50.0, 55.0, 58.0}) synth::Play(b, Note{0.84, 1.2, p, 0.5, 0}, Timbre::Pad, rng);
       }}},
  };
  return kRecipes;
}

}  // namespace

synth::StereoBuffer MakeEffect(const std::string& key, const std::string& description) {
  Rng rng = Rng::FromName(key);
  const auto& recipes = Recipes();
  const auto found = recipes.find(key);
  if (found != recipes.end()) {
    StereoBuffer b(Frames(found->second.seconds), false);
    found->second.make(b, rng);
    // Glides fade towards zero but never reach it, so a tail may still sound where the buffer
    // stops; the fade over the last 0.03 seconds avoids a click.
    b.FadeOut(Frames(0.03));
    b.Master(0.8f);
    return b;
  }
  // Anything else a script asks for: a short chime whose pitch comes from its name.
  StereoBuffer b(Frames(0.8), false);
  // The description matters only for keys without a recipe. It is a plain, case-sensitive search,
  // so the letters may stand anywhere in the text; a match moves the base pitch from 72 down to
  // 55.
  const bool low = description.find("low") != std::string::npos || description.find("低") != std::string::npos;
  const double root = (low ? 55 : 72) + rng.Below(7);
  Tone(b, rng, 0, 0.1, root, Timbre::Bell);
  Tone(b, rng, 0.09, 0.3, root + 7, Timbre::Bell, 0.6);
  b.FadeOut(Frames(0.05));
  b.Master(0.7f);
  return b;
}
