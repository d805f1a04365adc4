#include "novel/Scene_Novel.h"

#include "system/SystemContext.h"

Scene_Novel::Scene_Novel(std::string path) : scriptPath(std::move(path)) {
  // Start-up already asked for every script, so this normally finds it registered.
  SystemContext::Instance().scripts.RequestLoad(scriptPath);
}

int Scene_Novel::StartScript() {
  if (engine.Jump("", scriptPath) == JumpResult::Done) {
    engine.SetupWindows(0);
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
  engine.Update();
  engine.Draw();
  return engine.ended ? 1 : 0;
}
