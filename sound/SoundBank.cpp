/*
 * Loads sound files through the kit and keeps every handle in one map, effects and music tracks
 * side by side under the name asked for. Reloading an effect replaces its handle, while a track
 * already in the map is handed back as it is.
 */
#include "sound/SoundBank.h"

#include "platform/Kit.h"

namespace {

constexpr const char* kEffects[] = {
    "select",        "enter",         "cancel",        "card_draw", "card_shuffle", "card_dis", "card_buy",
    "card_use",      "card_effect_b", "card_effect_s", "card_effect_p", "cg_win",   "cg_lose",
};

}  // namespace

int SoundBank::Load(const std::string& name, const std::string& path) {
  const int handle = LoadSoundMem(path.c_str(), 3, -1);
  handles[name] = handle;
  return handle;
}

void SoundBank::LoadAllSE() {
  for (const char* key : kEffects) LoadSE(key);
}

int SoundBank::LoadSE(const std::string& key) {
  const auto it = handles.find(key);
  // This must come before Load, which overwrites the map entry holding the old handle.
  if (it != handles.end()) DeleteSoundMem(it->second);
  return Load(key, "data/sound/" + key + ".ogg");
}

int SoundBank::LoadBGM(const std::string& name) {
  const auto it = handles.find(name);
  if (it != handles.end()) return it->second;
  return Load(name, "data/sound/BGM/" + name + ".ogg");
}

const int* SoundBank::Find(const std::string& name) const {
  const auto it = handles.find(name);
  return it == handles.end() ? nullptr : &it->second;
}
