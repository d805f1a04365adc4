#include "system/SystemContext.h"

#include "platform/Kit.h"
#include "system/PadKeys.h"

namespace {

constexpr int kLoaderBudgetMs = 16;

// One table loader's turn: a batch once the kit has the file open (the loader drops the file on
// a kit error). Returns whether the loader still has work; progress tells whether it read anything.
bool StepTable(TableLoader& table, bool& progress) {
  switch (table.ReadLines()) {
    case LineLoader::Progress::Waiting:
      return true;
    case LineLoader::Progress::Reading:
    case LineLoader::Progress::Ended:
      progress = true;
      return true;
    case LineLoader::Progress::Closed:
    case LineLoader::Progress::Failed:
      break;
  }
  return false;
}

}  // namespace

SystemContext* SystemContext::instance = nullptr;

SystemContext& SystemContext::Instance() {
  if (instance == nullptr) instance = new SystemContext();
  return *instance;
}

int SystemContext::Update() {
  char down[256];
  GetHitKeyStateAll(down);
  FoldPadKeys(down);
  for (int code = 0; code < 256; ++code)
    keyHold[code] = down[code] != 0 ? static_cast<uint8_t>(keyHold[code] + 1) : 0;
  if (UpdateMouse() != 0) return -1;
  const int kitMs = GetNowCount();
  clock.nowMs = kitMs - clock.pausedMs;
  // Keys repeat, and the focus ring waits, by the kit's own time: the frame clock stands still
  // under a pushed frame, which still reads held keys.
  keyPresses.Update(down, kitMs);
  focus.BeginFrame(keyPresses, keyHold, mouse, kitMs);
  // The frame's value is taken after the focus has placed the pointer on its target.
  frame = FrameInput::Of(keyHold, keyPresses, mouse, clock);
  // Focus changes rarely: the players set their volumes anew only on the frame it does.
  const bool background = GetWindowActiveFlag() == FALSE;
  focusChanged = background != settings.inBackground;
  settings.inBackground = background;
  // A player may be destroyed by another's update only through its owner, never here; indexing
  // keeps the walk valid even so.
  for (size_t i = 0; i < soundPlayers.size(); ++i) updateSoundPlayer(*soundPlayers[i]);
  return 0;
}

int SystemContext::UpdateMouse() {
  int button = 0, clickX = 0, clickY = 0;
  mouse.wheel = GetMouseWheelRotVol(TRUE);
  // The log is only peeked at: once the first click in the window has been logged it stays
  // non-empty, so release edges are reported from then on and never before.
  if (GetMouseInputLog(&button, &clickX, &clickY, FALSE) != 0) {
    mouse.released = 0;
    GetMousePoint(&mouse.x, &mouse.y);
    return 0;
  }
  if (GetMousePoint(&mouse.x, &mouse.y) != 0) mouse.x = mouse.y = -1;
  const int now = GetMouseInput();
  if (mouse.buttons == -1) mouse.buttons = now;
  mouse.released = mouse.buttons & ~now;
  mouse.buttons = now;
  return 0;
}

int SystemContext::StepLoaders() {
  const int start = GetNowCount();
  int busy = 0;
  for (;;) {
    busy = 0;
    bool progress = false;
    const size_t scriptLinesBefore = scripts.LinesRead();
    if (scripts.Step()) busy = 1;
    if (scripts.LinesRead() != scriptLinesBefore) progress = true;
    // The two tables share one loader pattern and are advanced in this order.
    for (TableLoader* table : {static_cast<TableLoader*>(&cards), static_cast<TableLoader*>(&ai)})
      if (StepTable(*table, progress)) busy = 1;
    if (busy == 0) break;
    // When every loader only waits for the kit to finish opening, going round again within this
    // frame would be a busy spin: the opens are looked at again next frame.
    if (!progress) break;
    if (GetNowCount() - start >= kLoaderBudgetMs) break;
  }
  return busy;
}
