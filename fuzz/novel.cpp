// libFuzzer target for the script engine: any bytes as a script file are loaded by the store
// and played by a fresh engine for up to 300 frames inside the real frame loop on the headless
// kit, with the pointer wandering, clicks, right clicks and Ctrl held at times, so that layers,
// windows, text, choices, flags, jumps and sounds all run on fuzzed commands.
#include <cstdint>
#include <memory>
#include <string>

#include "app/FrameLoop.h"
#include "app/SceneBase.h"
#include "app/SceneFactory.h"
#include "fuzz/FuzzSupport.h"
#include "novel/NovelEngine.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "system/SystemContext.h"

namespace {

constexpr const char* kScript = "data/script/fuzz.txt";
constexpr int kFrames = 300;

// Plays the current engine once per frame, as the story scene does.
class Host : public SceneBase {
 public:
  int Update() override {
    if (engine == nullptr) return 0;
    engine->Update();
    engine->Draw();
    return 0;
  }
  SceneId NextScene() const override { return SceneId::Quit; }
  void Finish() override {}
  std::unique_ptr<NovelEngine> engine;
};

Host* gHost = nullptr;

std::unique_ptr<SceneBase> MakeScene(const SceneId id) {
  if (id != SceneId::Title) return CreateScene(id);
  auto host = std::make_unique<Host>();
  gHost = host.get();
  return host;
}

FrameLoop& Loop() {
  static FrameLoop* const loop = [] {
    fuzzsupport::EnterScratchDir();
    testdriver::Options options;
    options.record = false;
    // The engine's drawing runs all the same; only the pixels are not made, which would cost
    // most of each run.
    options.nullRenderer = true;
    testdriver::Enable(options);
    auto* l = new FrameLoop(MakeScene);
    fuzzsupport::Require(l->Startup() == 0);
    for (int i = 0; i < 100 && gHost == nullptr; ++i) {
      testdriver::AdvanceClock(16);
      l->Pass();
    }
    fuzzsupport::Require(gHost != nullptr);
    return l;
  }();
  return *loop;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, const size_t size) {
  FrameLoop& loop = Loop();
  fuzzsupport::WriteInput(kScript, data, size);
  ScriptStore& store = SystemContext::Instance().scripts;
  store.Drop(kScript);
  store.RequestLoad(kScript);
  while (store.Step()) {
  }
  gHost->engine = std::make_unique<NovelEngine>();
  gHost->engine->SetupWindows(0);
  fuzzsupport::Require(gHost->engine->Jump("", kScript) == JumpResult::Done);
  // The input's own bytes steer the player, so a run is repeatable.
  uint32_t state = 2166136261u;
  for (size_t i = 0; i < size; ++i) state = (state ^ data[i]) * 16777619u;
  for (int frame = 0; frame < kFrames && !gHost->engine->ended; ++frame) {
    state = state * 1664525u + 1013904223u;
    testdriver::SetMouse(static_cast<int>((state >> 8) % 800), static_cast<int>((state >> 18) % 600));
    const int buttons = frame % 7 == 0 ? MOUSE_INPUT_LEFT : (frame % 53 == 0 ? MOUSE_INPUT_RIGHT : 0);
    testdriver::SetMouseButtons(buttons);
    testdriver::SetKey(KEY_INPUT_LCONTROL, (state >> 30) == 0);
    testdriver::AdvanceClock(16);
    fuzzsupport::Require(loop.Pass());
  }
  testdriver::ReleaseAllKeys();
  testdriver::SetMouseButtons(0);
  gHost->engine.reset();
  return 0;
}
