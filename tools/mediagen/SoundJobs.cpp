// The thirteen effects, the game's six tracks and every sound the scripts' media list names.
#include "Jobs.h"
#include "Music.h"
#include "OggWriter.h"
#include "SoundEffects.h"

#include <string>

namespace {

constexpr const char* kEffects[] = {"select", "enter", "cancel", "card_draw", "card_shuffle", "card_dis", "card_buy",
                                    "card_use", "card_effect_b", "card_effect_s", "card_effect_p", "cg_win", "cg_lose"};
constexpr const char* kTracks[] = {"Rebellion", "bgm_0", "bgm_1", "bgm_2", "bgm_3", "Corvanne"};

constexpr float kEffectQuality = 0.3f;
constexpr float kMusicQuality = 0.1f;

// The stream serial is taken from the name, so it is stable and differs between files.
int Serial(const std::string& name) { return static_cast<int>(Rng::FromName(name).Next() & 0x7fffffff); }

void MakeEffectFile(const std::string& path, const std::string& key, const std::string& description) {
  const synth::StereoBuffer b = MakeEffect(key, description);
  WriteOggVorbis(path, b.Interleaved(true), 1, synth::kRate, kEffectQuality, Serial(key));
}

void MakeTrackFile(const std::string& path, const std::string& name, const std::string& mood) {
  const synth::StereoBuffer b = ComposeTrack(name, mood);
  WriteOggVorbis(path, b.Interleaved(false), 2, synth::kRate, kMusicQuality, Serial(name));
}

// "data/sound/BGM/x.ogg" -> "x"; other folders keep their file's base name.
std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  const auto dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

void AddSoundJobs(const Context& ctx, JobList& jobs) {
  for (const char* key : kEffects) {
    const std::string path = ctx.Out(std::string("sound/") + key + ".ogg");
    jobs.push_back({std::string("sound/") + key, 5, [path, key] { MakeEffectFile(path, key, ""); }});
  }
  for (const char* name : kTracks) {
    const std::string path = ctx.Out(std::string("sound/BGM/") + name + ".ogg");
    jobs.push_back({std::string("sound/BGM/") + name, 400, [path, name] { MakeTrackFile(path, name, ""); }});
  }
  for (const MediaName& m : ctx.names) {
    if (!m.IsSound() || m.path.rfind("data/sound/", 0) != 0) continue;
    const std::string relative = m.path.substr(5);
    const std::string path = ctx.Out(relative);
    const std::string name = BaseName(m.path);
    const std::string mood = m.description;
    // Game tracks named again by a script are made once, by the loop above.
    bool own = false;
    for (const char* t : kTracks) own = own || relative == std::string("sound/BGM/") + t + ".ogg";
    for (const char* e : kEffects) own = own || relative == std::string("sound/") + e + ".ogg";
    if (own) continue;
    if (relative.rfind("sound/BGM/", 0) == 0)
      jobs.push_back({relative, 400, [path, name, mood] { MakeTrackFile(path, name, mood); }});
    else
      jobs.push_back({relative, 5, [path, name, mood] { MakeEffectFile(path, name, mood); }});
  }
}
