#include "app/Scene_Ini.h"

#include "platform/Kit.h"
#include "save/SaveData.h"
#include "system/SystemContext.h"

int Scene_Ini::StartLoading() {
  SystemContext& c = SystemContext::Instance();
  c.scripts.StartAll();
  c.graphics.LoadAll();
  c.cards.Begin();
  c.ai.Begin();
  c.sounds.LoadAllSE();
  SaveData::Load();
  step = &Scene_Ini::WaitLoading;
  return 0;
}

int Scene_Ini::WaitLoading() {
  const int busy = SystemContext::Instance().StepLoaders();
  // The kit may still be opening a file no loader has looked at yet.
  if (GetASyncLoadNum() != 0) return 0;
  return busy != 1 ? 1 : 0;
}
