#include "app/Scene_Title.h"

#include <string>
#include <utility>
#include <vector>

#include "app/PlayerNotice.h"
#include "match/KeptMatch.h"
#include "novel/KeptStory.h"
#include "app/SettingsLayout.h"
#include "platform/Kit.h"
#include "save/SaveData.h"
#include "system/FocusRing.h"
#include "system/Input.h"
#include "system/SystemContext.h"

namespace {

// The picture carries each entry's lettering; the rectangles lie over it.
struct MenuEntry {
  float x, y;
  SceneId scene;
};
constexpr MenuEntry kMenu[] = {
    {550, 290, SceneId::Prologue},     // "プロローグ"
    {550, 350, SceneId::Kartova},      // "ゲーム"
    {550, 410, SceneId::Explanation},  // "説明"
    {550, 470, SceneId::Album},        // "シーン鑑賞"
    {550, 530, SceneId::Quit},         // "ゲーム終了"
};
// Whether a kept match can be taken up; one that cannot is set aside here, and said once.
bool MatchKept() {
  KeptMatch::Kept kept;
  std::string why;
  return KeptMatch::Load(KeptMatch::DefaultPath(), SystemContext::Instance().cards.Kinds(), kept, why);
}

// Whether a kept story page can be shown; one that cannot is set aside here, and said once.
bool StoryKept() {
  StoryPage page;
  std::string why;
  return KeptStory::Load(KeptStory::DefaultPath(), SystemContext::Instance().scripts, page, why);
}

// The entries of what is kept, above the others, the first one offered lowest; each is drawn
// from its own picture (with room for its shadow: the entry starts 10 pixels in and 6 down).
struct KeptEntry {
  bool (*kept)();
  const char* picture;
  SceneId scene;
};
constexpr KeptEntry kKeptEntries[] = {
    {MatchKept, "data/graphic/title_continue.png", SceneId::ContinueMatch},  // 「対戦のつづき」
    {StoryKept, "data/graphic/title_story.png", SceneId::ContinueStory},     // 「物語のつづき」
};
constexpr float kKeptX = 550, kFirstKeptY = 230, kKeptStep = 60;
constexpr float kKeptPictureInset = 10, kKeptPictureDrop = 6;

// The hovered entry is lit from within and outlined, over the picture's own button.
void DrawHover(const float x, const float y, const float w, const float h) {
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 70);
  DrawBox(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w), static_cast<int>(y + h), GetColor(255, 236, 170), TRUE);
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 220);
  DrawBox(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w), static_cast<int>(y + h), GetColor(255, 214, 110), FALSE);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

}  // namespace

void Scene_Title::Finish() {
  DeleteGraph(picture);
  for (const KeptPicture& kept : keptPictures) DeleteGraph(kept.handle);
}

int Scene_Title::SetUp() {
  // The card table's, the stories' and the album's pictures, the fonts of all of them and the
  // texts the scenes before drew are let go whenever the title is reached: the scenes that drew
  // with them are gone, and the next ones read, open and render them again as they ask.
  SystemContext& context = SystemContext::Instance();
  context.graphics.ReleasePictures();
  context.novelImages.Release();
  context.albumImages.Release();
  context.labelFonts.Release();
  ReleaseRenderedTexts();
  picture = LoadGraph("data/graphic/title.png", FALSE);
  float keptY = kFirstKeptY;
  for (const KeptEntry& e : kKeptEntries) {
    if (!e.kept()) continue;
    keptPictures.push_back({LoadGraph(e.picture, FALSE), kKeptX - kKeptPictureInset, keptY - kKeptPictureDrop});
    entryPositions.emplace_back(kKeptX, keptY);
    entryScenes.push_back(e.scene);
    keptY -= kKeptStep;
  }
  for (const MenuEntry& e : kMenu) {
    entryPositions.emplace_back(e.x, e.y);
    entryScenes.push_back(e.scene);
  }
  entrySize = {230.0f, 50.0f};
  // True at first, so a cursor already resting on an entry does not sound until it comes back.
  hovering = true;
  sound.PlayBGM("Rebellion");
  // Last, so that what the title's own loading freed goes back as well.
  ReturnFreedMemory();
  step = &Scene_Title::Run;
  return 0;
}

int Scene_Title::Run() {
  const auto [mx, my] = MousePosition();
  pointed.reset();
  bool hit = false;
  size_t hovered = entryPositions.size();
  for (size_t i = 0; i < entryPositions.size(); ++i) {
    const auto [x, y] = entryPositions[i];
    OfferFocus(x, y, entrySize.first, entrySize.second);
    if (mx < x || mx > x + entrySize.first || my < y || my > y + entrySize.second) continue;
    hit = true;
    if (!hovering) {
      sound.PlaySE("select", 0);
      hovering = true;
    }
    pointed = entryScenes[i];
    hovered = i;
    // Nothing is drawn on the frame of the choice: it is presented black.
    if (IsConfirm()) return 1;
  }
  // The settings button sounds like an entry but leaves the title where it is: the frame loop
  // opens the settings screen over it.
  const settingslayout::Rect& button = settingslayout::kTitleButton;
  OfferFocus(static_cast<float>(button.x), static_cast<float>(button.y), static_cast<float>(button.w),
             static_cast<float>(button.h));
  if (settingslayout::kTitleButton.Contains(static_cast<int>(mx), static_cast<int>(my))) {
    if (!hit && !hovering) sound.PlaySE("select", 0);
    hit = true;
    hovering = true;
    if (IsConfirm()) SystemContext::Instance().settingsRequested = true;
  }
  if (!hit) hovering = false;
  DrawGraph(0, 0, picture, FALSE);
  for (const KeptPicture& kept : keptPictures)
    DrawGraph(static_cast<int>(kept.x), static_cast<int>(kept.y), kept.handle, TRUE);
  if (hovered < entryPositions.size())
    DrawHover(entryPositions[hovered].first, entryPositions[hovered].second, entrySize.first, entrySize.second);
  if (!SaveData::WriteFault().empty()) DrawSaveNotice();
  return 0;
}

void Scene_Title::DrawSaveNotice() const {
  // The player keeps playing; this only tells them their unlocks will not outlive the run.
  DrawNoticeStrip(0, "進行状況を保存できません: ", SaveData::WriteFault().c_str());
}
