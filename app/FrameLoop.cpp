#include "app/FrameLoop.h"

#include <string>

#include "app/SceneId.h"
#include "platform/Kit.h"
#include "save/SaveData.h"
#include "system/SystemContext.h"

FrameLoop::FrameLoop(const SceneFactory sceneFactory) : factory(sceneFactory) {}

int FrameLoop::Startup() {
  ChangeWindowMode(TRUE);
  SetGraphMode(800, 600, 32, 60);
  SetMouseDispFlag(TRUE);
  SetMainWindowText("Velmora！　体験版");
  SetWindowIconID(100);
  SetOutApplicationLogValidFlag(FALSE);
  if (DxLib_Init() == -1) return -1;
  SetDrawScreen(DX_SCREEN_BACK);
  SetUseDXArchiveFlag(TRUE);
  SetDXArchiveExtension("dat");
  // The save's place is settled once, before it is read; kept for the whole process.
  static const std::string savePath = PlayerFilePath(SaveData::path);
  SaveData::path = savePath.c_str();
  SystemContext::Instance();
  scene = factory(kSceneIni);
  return 0;
}

bool FrameLoop::Pass() {
  if (ProcessMessage() != 0) return false;
  if (ScreenFlip() != 0) return false;
  if (ClearDrawScreen() != 0) return false;
  SystemContext& context = SystemContext::Instance();
  if (context.Update() != 0) return false;
  if (scene == nullptr) return false;
  if (scene->Update() == 1) {
    const int id = scene->NextScene();
    // The next scene is made while the old one still exists (its music may still be playing);
    // only then does the old one finish and go.
    std::unique_ptr<SceneBase> next = id >= kSceneIni && id <= kSceneAlbum ? factory(id) : nullptr;
    scene->Finish();
    scene = std::move(next);
  }
  return context.keyHold[KEY_INPUT_ESCAPE] == 0;
}

int FrameLoop::Shutdown() {
  SaveData::Save();
  DxLib_End();
  scene.reset();
  return 0;
}

int RunGame() {
  FrameLoop loop;
  if (loop.Startup() == -1) return -1;
  while (loop.Pass()) {
  }
  return loop.Shutdown();
}
