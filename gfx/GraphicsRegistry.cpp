#include "gfx/GraphicsRegistry.h"

#include "platform/Kit.h"

namespace {

// The load order, one step a row. The transparent colour is the kit's global setting taken as
// each picture loads, so the order fixes which colour each picture treats as see-through:
// black for the digits, green from the table picture on, red for the last cut-ins and layers.
struct LoadStep {
  enum class Kind { Keys, Colour } kind;
  const char* keys[3];  // loaded interleaved by index: key0 i, key1 i, key2 i for each i
  int first, last;      // index range; -1 alone for a single picture
  int red, green, blue;
};

constexpr LoadStep kLoadOrder[] = {
    {LoadStep::Kind::Keys, {"ic_s", "ic_t", nullptr}, 0, 9, 0, 0, 0},
    {LoadStep::Kind::Colour, {}, 0, 0, 0, 255, 0},
    {LoadStep::Kind::Keys, {"cg_b", "cg_w", nullptr}, 0, 1, 0, 0, 0},
    {LoadStep::Kind::Keys, {"cg_ph", nullptr, nullptr}, 0, 2, 0, 0, 0},
    {LoadStep::Kind::Keys, {"cg_cb", nullptr, nullptr}, -1, -1, 0, 0, 0},
    {LoadStep::Kind::Keys, {"cg_c", "cg_cp", nullptr}, 0, 15, 0, 0, 0},
    {LoadStep::Kind::Keys, {"cg_cm", nullptr, nullptr}, -1, -1, 0, 0, 0},
    {LoadStep::Kind::Keys, {"cg_fc", "cg_fm", "cg_ft"}, 0, 5, 0, 0, 0},
    {LoadStep::Kind::Keys, {"cg_sec_btn", nullptr, nullptr}, -1, -1, 0, 0, 0},
    {LoadStep::Kind::Keys, {"cg_sec_cir", nullptr, nullptr}, -1, -1, 0, 0, 0},
    {LoadStep::Kind::Keys, {"cg_cic", nullptr, nullptr}, 12, 12, 0, 0, 0},
    {LoadStep::Kind::Colour, {}, 0, 0, 255, 0, 0},
    {LoadStep::Kind::Keys, {"cg_cic", nullptr, nullptr}, 13, 13, 0, 0, 0},
    {LoadStep::Kind::Keys, {"cg_cic", nullptr, nullptr}, 15, 15, 0, 0, 0},
    {LoadStep::Kind::Keys, {"cg_cil", nullptr, nullptr}, 0, 1, 0, 0, 0},
};

}  // namespace

namespace {

std::string PathOf(const std::string& key, const int index) {
  return "data/graphic/" + key + (index == -1 ? "" : std::to_string(index)) + ".bmp";
}

}  // namespace

void GraphicsRegistry::Load(const std::string& key, const int index) {
  const int handle = LoadGraph(PathOf(key, index).c_str(), FALSE);
  Entry& entry = pictures[key][index];
  if (entry.handle > 0) DeleteGraph(entry.handle);
  entry.handle = handle;
  GetTransColor(&entry.red, &entry.green, &entry.blue);
}

void GraphicsRegistry::LoadAll() {
  int red = 0, green = 0, blue = 0;
  GetTransColor(&red, &green, &blue);
  for (const LoadStep& step : kLoadOrder) {
    if (step.kind == LoadStep::Kind::Colour) {
      red = step.red;
      green = step.green;
      blue = step.blue;
      continue;
    }
    for (int index = step.first; index <= step.last; ++index)
      for (const char* key : step.keys) {
        if (key == nullptr) continue;
        Entry& entry = pictures[key][index];
        if (entry.handle > 0) DeleteGraph(entry.handle);
        entry = Entry{0, red, green, blue};
      }
  }
  // The colour is left at red, as if every picture had been read: later loads that care set
  // their own.
  SetTransColor(red, green, blue);
}

int GraphicsRegistry::Get(const std::string& key, const int index) const {
  const auto k = pictures.find(key);
  if (k == pictures.end()) return -1;
  const auto i = k->second.find(index);
  if (i == k->second.end()) return -1;
  Entry& entry = i->second;
  if (entry.handle == 0) {
    // Read with its row's colour; whatever colour the game has set meanwhile stays in force.
    int red = 0, green = 0, blue = 0;
    GetTransColor(&red, &green, &blue);
    SetTransColor(entry.red, entry.green, entry.blue);
    entry.handle = LoadGraph(PathOf(key, index).c_str(), FALSE);
    SetTransColor(red, green, blue);
  }
  return entry.handle;
}

void GraphicsRegistry::ReleasePictures() {
  for (auto& [key, byIndex] : pictures)
    for (auto& [index, entry] : byIndex) {
      // A failed read is not tried again: the file is not there this run.
      if (entry.handle <= 0) continue;
      DeleteGraph(entry.handle);
      entry.handle = 0;
    }
}
