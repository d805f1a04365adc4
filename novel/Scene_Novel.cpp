#include "novel/Scene_Novel.h"

#include <algorithm>

#include "novel/KeptStory.h"
#include "novel/NovelCache.h"
#include "novel/NovelFont.h"
#include "platform/FaultReport.h"
#include "platform/Kit.h"
#include "system/InputEdges.h"
#include "system/SystemContext.h"

namespace {

// The watch asks the file system about twice a second, not every frame.
constexpr int kFramesBetweenLooks = 30;
// The refused reload's panel: at the top of the screen, over the story.
constexpr int kPanelX = 8;
constexpr int kPanelY = 8;
constexpr int kPanelWidth = 784;
constexpr int kProblemFontSize = 16;
constexpr int kLineHeight = 20;
constexpr size_t kMostLinesShown = 12;

}  // namespace

Scene_Novel::Scene_Novel(std::string path, std::string label) : scriptPath(std::move(path)), startLabel(std::move(label)) {
  // Start-up already asked for every script, so this normally finds it registered.
  SystemContext::Instance().scripts.RequestLoad(scriptPath);
}

Scene_Novel::Scene_Novel(KeptPageTag) {
  StoryPage page;
  std::string why;
  if (!KeptStory::Load(KeptStory::DefaultPath(), SystemContext::Instance().scripts, page, why)) return;
  scriptPath = page.script;
  kept = std::move(page);
}

void Scene_Novel::KeepForLater() {
  // Not yet on its page the scene has nothing of its own to keep: a page still waiting to be
  // taken up stays as it is.
  if (step != &Scene_Novel::Play || engine.ended) return;
  const StoryPage page = engine.KeepPage();
  if (!page.script.empty()) KeptStory::Save(KeptStory::DefaultPath(), page);
}

int Scene_Novel::StartScript() {
  if (kept) {
    // Nothing could be taken up: back to the title.
    if (scriptPath.empty()) return 1;
    engine.SetupWindows(0);
    const JumpResult taken = engine.TakeUp(*kept);
    if (taken == JumpResult::NotLoaded && !SystemContext::Instance().scripts.LoadingOver()) return 0;
    // Taken up, the page is the story's again: a later quit keeps it anew.
    KeptStory::Remove(KeptStory::DefaultPath());
    kept.reset();
    if (taken != JumpResult::Done) return 1;
    step = &Scene_Novel::Play;
    return 0;
  }
  if (engine.Jump(startLabel, scriptPath) == JumpResult::Done) {
    engine.SetupWindows(0);
    if (!startLabel.empty()) engine.ApplySettingsBefore();
    step = &Scene_Novel::Play;
    return 0;
  }
  // Nothing steps the store once start-up loading is over, so a script it cannot open, or one
  // still unread then, would never come: back to the title instead of a black screen for ever.
  const ScriptStore& store = SystemContext::Instance().scripts;
  if (store.Find(scriptPath) == nullptr || store.LoadingOver()) return 1;
  return 0;
}

int Scene_Novel::Play() {
  ReloadWhenAsked();
  engine.Update();
  engine.Draw();
  DrawReloadProblems();
  return engine.ended ? 1 : 0;
}

void Scene_Novel::ReloadWhenAsked() {
  SystemContext& context = SystemContext::Instance();
  const WriterTools& writer = context.writer;
  bool asked = writer.reloadKey && IsKeyPressed(KEY_INPUT_F5);
  if (!asked && writer.watchScripts && ++framesSinceLook >= kFramesBetweenLooks) {
    framesSinceLook = 0;
    asked = context.scripts.ChangedOnDisk();
  }
  if (asked) Reload();
}

void Scene_Novel::Reload() {
  reloadProblems = SystemContext::Instance().scripts.ReloadAll();
  for (const std::string& problem : reloadProblems) ReportFaultAgain(problem);
  if (!reloadProblems.empty()) return;
  // The page is found in the script that ran, then played from the same label in the new one.
  // The page then starts as a warp to that label would start it.
  const auto [path, label] = engine.PageStart();
  engine.ClearForRestart(true);
  engine.SetupWindows(0);
  if (engine.Jump(label, path.empty() ? scriptPath : path) == JumpResult::Done) engine.ApplySettingsBefore();
}

void Scene_Novel::DrawReloadProblems() const {
  if (reloadProblems.empty()) return;
  const int font = NovelCache().GetFont({NovelFont().face, kProblemFontSize, -1, DX_FONTTYPE_ANTIALIASING});
  const size_t shown = std::min(reloadProblems.size(), kMostLinesShown);
  const int height = kLineHeight * static_cast<int>(shown + 1) + 8;
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 210);
  DrawBox(kPanelX, kPanelY, kPanelX + kPanelWidth, kPanelY + height, GetColor(60, 0, 0), TRUE);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  const unsigned int white = GetColor(255, 255, 255), pink = GetColor(255, 190, 190);
  DrawFormatStringToHandle(kPanelX + 8, kPanelY + 4, white, font, "%s",
                           "Reload refused: the scripts as they were keep running. Mend and press F5.");
  for (size_t i = 0; i < shown; ++i)
    DrawFormatStringToHandle(kPanelX + 8, kPanelY + 4 + kLineHeight * static_cast<int>(i + 1), pink, font, "%s",
                             reloadProblems[i].c_str());
}
