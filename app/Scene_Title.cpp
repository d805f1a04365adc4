#include "app/Scene_Title.h"

#include "app/SettingsLayout.h"
#include "platform/Kit.h"
#include "system/Input.h"
#include "system/SystemContext.h"

namespace {

struct MenuEntry {
  const char* label;
  float x, y;
  int scene;
};
constexpr MenuEntry kMenu[] = {
    {"プロローグ", 550, 290, 2}, {"ゲーム", 550, 350, 3},     {"説明", 550, 410, 4},
    {"シーン鑑賞", 550, 470, 5}, {"ゲーム終了", 550, 530, 6},
};

}  // namespace

void Scene_Title::Finish() { DeleteGraph(picture); }

int Scene_Title::SetUp() {
  picture = LoadGraph("data/graphic/title.png", FALSE);
  for (const MenuEntry& e : kMenu) {
    entryPositions.emplace_back(e.x, e.y);
    entryScenes.push_back(e.scene);
    entryLabels.emplace_back(e.label);
  }
  entrySize = {230.0f, 50.0f};
  // True at first, so a cursor already resting on an entry does not sound until it comes back.
  hovering = true;
  sound.PlayBGM("Rebellion");
  step = &Scene_Title::Run;
  return 0;
}

int Scene_Title::Run() {
  const auto [mx, my] = MousePosition();
  nextScene = 0;
  bool hit = false;
  for (size_t i = 0; i < entryPositions.size(); ++i) {
    const auto [x, y] = entryPositions[i];
    if (mx < x || mx > x + entrySize.first || my < y || my > y + entrySize.second) continue;
    hit = true;
    if (!hovering) {
      sound.PlaySE("select", 0);
      hovering = true;
    }
    nextScene = entryScenes[i];
    // Nothing is drawn on the frame of the choice: it is presented black.
    if (IsConfirm()) return 1;
  }
  // The settings button sounds like an entry but leaves the title where it is: the frame loop
  // opens the settings screen over it.
  if (settingslayout::kTitleButton.Contains(static_cast<int>(mx), static_cast<int>(my))) {
    if (!hit && !hovering) sound.PlaySE("select", 0);
    hit = true;
    hovering = true;
    if (IsConfirm()) SystemContext::Instance().settingsRequested = true;
  }
  if (!hit) hovering = false;
  DrawGraph(0, 0, picture, FALSE);
  return 0;
}
