#include "app/FrameLoop.h"

#include <ctime>
#include <memory>
#include <string>

#include "app/SceneId.h"
#include "app/Settings_Screen.h"
#include "platform/FaultReport.h"
#include "platform/Kit.h"
#include "save/SaveData.h"
#include "system/InputEdges.h"
#include "system/SystemContext.h"

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "unknown"
#endif

namespace {

// The log's first line: which game wrote it, and when.
std::string RunLogHeading() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char when[32];
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return std::string("velmora ") + VELMORA_VERSION + ", started " + when;
}

}  // namespace

FrameLoop::FrameLoop(const SceneFactory sceneFactory) : factory(sceneFactory) {}

int FrameLoop::Startup(const WindowChoice window) {
  // The window opens as the player left it, unless this run was asked otherwise. A settings
  // file that is there but cannot be used is never written over: the run keeps its changes in
  // memory only, and the player is told.
  settingsPath = Settings::DefaultPath();
  if (!settingsPath.empty() && settingsSaved.Load(settingsPath) == PlayerFileRead::Refused) {
    settingsLocked = true;
    NoticeToPlayer("設定を保存できません: " + NoticeReason(settingsPath, true));
  }
  // The data folder is settled now too, so that one that cannot be had is said before play.
  UserDataDir();
  const bool fullscreen = window == WindowChoice::AsLeft ? settingsSaved.fullscreen : window == WindowChoice::Fullscreen;
  ChangeWindowMode(fullscreen ? FALSE : TRUE);
  SetGraphMode(800, 600, 32, 60);
  SetWindowSize(settingsSaved.windowWidth, settingsSaved.windowHeight);
  SetMouseDispFlag(TRUE);
  SetMainWindowText("Velmora！　体験版");
  SetWindowIconID(100);
  SetOutApplicationLogValidFlag(FALSE);
  if (DxLib_Init() == -1) return -1;
  SetDrawScreen(DX_SCREEN_BACK);
  SetUseDXArchiveFlag(TRUE);
  SetDXArchiveExtension("dat");
  // The save's place is settled before it is read.
  SaveData::path = PlayerFilePath(SaveData::path.c_str());
  SystemContext::Instance().settings = settingsSaved;
  scene = factory(SceneId::Ini);
  return 0;
}

bool FrameLoop::Pass() {
  if (ProcessMessage() != 0) return false;
  if (ScreenFlip() != 0) return false;
  if (ClearDrawScreen() != 0) return false;
  SystemContext& context = SystemContext::Instance();
  if (context.Update() != 0) return false;
  if (scene == nullptr) return false;
  OpenSettingsWhenAsked();
  // Under a pushed frame, or with a panel of its own open, the scene's clock stands still.
  const bool held = !frames.empty() || scene->PanelOpen();
  if (held && !clockHeld) pausedAtMs = context.clock.nowMs;
  clockHeld = held;
  if (held) HoldClock();
  const int sceneResult = frames.empty() ? scene->Run(context.frame) : UpdateUnderFrames();
  // A frame the scene opened this frame is drawn at once; it reads input from the next frame on.
  if (std::unique_ptr<PushedFrame> asked = scene->TakeFrameToPush()) {
    asked->DrawAlone();
    frames.push_back(std::move(asked));
  }
  context.focus.Draw();
  notice.Draw(context.clock.nowMs);
  if (sceneResult == 1) {
    const SceneId id = scene->NextScene();
    // The next scene is made while the old one still exists (its music may still be playing);
    // only then does the old one finish and go.
    std::unique_ptr<SceneBase> next = IsBuiltScene(id) ? factory(id) : nullptr;
    if (IsBuiltScene(id)) TraceLine(std::string("scene ") + SceneName(id));
    // What the old scene pushed points into it.
    std::erase_if(frames, [](const std::unique_ptr<PushedFrame>& frame) { return frame->OfScene(); });
    scene->Finish();
    scene = std::move(next);
  }
  if (quitAsked) return false;
  // Ctrl+Q leaves from any screen at once, keeping what closing the window keeps.
  if (IsKeyPressed(KEY_INPUT_Q) && (IsKeyHeld(KEY_INPUT_LCONTROL) || IsKeyHeld(KEY_INPUT_RCONTROL))) return false;
  // A pad's Back opens the menu as Escape does, but never leaves the game from the title.
  if (IsKeyPressed(KEY_INPUT_PAD_BACK) && scene != nullptr && !scene->EscapeQuits() && !IsKeyPressed(KEY_INPUT_ESCAPE))
    return Escape();
  return !IsKeyPressed(KEY_INPUT_ESCAPE) || Escape();
}

bool FrameLoop::Escape() {
  if (CloseTopmost()) return true;
  if (scene == nullptr || scene->EscapeQuits()) return false;
  auto menu = std::make_unique<GameMenu>();
  menuFrame = menu.get();
  TraceLine("menu opened");
  // Drawn over this frame at once; it reads input from the next frame on.
  menu->DrawAlone();
  frames.push_back(std::move(menu));
  return true;
}

bool FrameLoop::FollowMenu(const GameMenu::Choice choice) {
  switch (choice) {
    case GameMenu::Choice::kContinue: break;
    case GameMenu::Choice::kSettings: SystemContext::Instance().settingsRequested = true; break;
    case GameMenu::Choice::kTitle: ToTitle(); break;
    case GameMenu::Choice::kQuit: return false;
  }
  return true;
}

void FrameLoop::ToTitle() {
  if (scene == nullptr) return;
  // Kept as at the program's end: a match is offered again on the title.
  scene->KeepForLater();
  std::unique_ptr<SceneBase> next = factory(SceneId::Title);
  TraceLine("scene Title");
  std::erase_if(frames, [](const std::unique_ptr<PushedFrame>& frame) { return frame->OfScene(); });
  scene->Finish();
  scene = std::move(next);
}

bool FrameLoop::CloseTopmost() {
  if (!frames.empty()) {
    frames.back()->Dismissed();
    PopTopmost();
    return true;
  }
  return scene != nullptr && scene->ClosePanel();
}

void FrameLoop::OpenSettingsWhenAsked() {
  SystemContext& context = SystemContext::Instance();
  const bool asked = context.settingsRequested || IsKeyPressed(KEY_INPUT_F1) || IsMiddleReleased();
  context.settingsRequested = false;
  if (settingsFrame != nullptr || !asked) return;
  frames.push_back(std::make_unique<Settings_Screen>());
  settingsFrame = frames.back().get();
  TraceLine("settings opened");
}

void FrameLoop::HoldClock() {
  SystemContext& context = SystemContext::Instance();
  // The time it stands is left out of the frame clock, so waits and slides go on where they
  // stopped once the last frame or panel closes.
  context.clock.pausedMs += context.clock.nowMs - pausedAtMs;
  context.clock.nowMs = pausedAtMs;
  context.frame.clock = context.clock;
}

int FrameLoop::UpdateUnderFrames() {
  SystemContext& context = SystemContext::Instance();
  // The scene draws itself as always, but sees no key, no button and no pointer.
  const int result = scene->Run(FrameInput::Still(context.clock));
  context.focus.DropOffers();  // the keys move across the frame on top only
  // The topmost frame reads the real input afterwards; Escape is looked at by the loop after both.
  if (frames.back()->Update() == 1) PopTopmost();
  return result;
}

void FrameLoop::PopTopmost() {
  const bool wasSettings = frames.back().get() == settingsFrame;
  if (frames.back().get() == menuFrame) {
    const GameMenu::Choice choice = menuFrame->Taken();
    menuFrame = nullptr;
    TraceLine(std::string("menu closed: ") + GameMenu::kChoiceWords[static_cast<int>(choice)]);
    frames.pop_back();
    quitAsked = !FollowMenu(choice);
    return;
  }
  frames.pop_back();
  if (!wasSettings) return;
  settingsFrame = nullptr;
  TraceLine("settings closed");
  SaveSettingsIfChanged();
}

void FrameLoop::SaveSettingsIfChanged() {
  const Settings& settings = SystemContext::Instance().settings;
  if (settingsLocked || settings == settingsSaved) return;
  // Only what reached the file counts as saved: a failed write is tried again at the next change
  // and at the end.
  if (!settings.Save(settingsPath)) {
    NoticeToPlayer("設定を保存できません: " + NoticeReason(settingsPath, false));
    return;
  }
  settingsSaved = settings;
}

int FrameLoop::Shutdown() {
  // Full screen and the window's size are remembered as the player left them.
  Settings& settings = SystemContext::Instance().settings;
  settings.fullscreen = GetWindowModeFlag() == FALSE;
  GetWindowSize(&settings.windowWidth, &settings.windowHeight);
  SaveSettingsIfChanged();
  if (scene != nullptr) scene->KeepForLater();
  SaveData::Save();
  DxLib_End();
  scene.reset();
  return 0;
}

int RunGame(const CommandLine& options, const SceneFactory factory) {
  constexpr int kExitNoWindow = 1;
  constexpr int kExitBadArguments = 2;
  StartRunLog(RunLogHeading().c_str());
  if (!options.dataFolder.empty() && SetDataFolder(options.dataFolder.c_str()) != 0) {
    ReportLine("--data " + options.dataFolder +
               ": not the game's data (no data.dat, no data/ with script/ and graphic/, and not such a data folder "
               "itself)");
    return kExitBadArguments;
  }
  FrameLoop loop(factory);
  if (loop.Startup(options.window) == -1) return kExitNoWindow;
  while (loop.Pass()) {
  }
  return loop.Shutdown();
}
