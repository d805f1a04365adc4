#include "cards/Kartova_Observer_Reward.h"

#include <string>

#include "match/PhaseId.h"
#include "platform/Kit.h"
#include "save/SaveData.h"
#include "system/SystemContext.h"

namespace {

constexpr const char* kRewardScript = "data/script/reward.txt";
// The flag that tells the script a character took part, by characterId 1 to 5.
constexpr const char* kOpponentFlags[] = {"Tavo", "Orla", "Kesh", "Lune", "Ivro"};

}  // namespace

Kartova_Observer_Reward::~Kartova_Observer_Reward() {
  board->RemoveOverlay(&tableShade);
  board->RemoveOverlay(&novel);
}

int Kartova_Observer_Reward::Setup() {
  engine.SetupWindows(1);
  // Both windows start hidden: the script shows the one it needs.
  engine.windows[0]->visible = false;
  positioned = engine.Jump("", kRewardScript) == 1;
  if (board->humanWon) {
    engine.SetFlag("勝敗", 0);
    if (board->opponents.empty()) engine.SetFlag("Grend", 1);
    for (const auto& [characterId, level] : board->opponents)
      if (characterId >= 1 && characterId <= 5) engine.SetFlag(kOpponentFlags[characterId - 1], 1);
    SystemContext::Instance().sounds.LoadBGM("Corvanne");
    board->boardVisible = false;  // after a win only the script's pictures and windows show
  } else {
    engine.SetFlag("勝敗", 1);
    // The table stays for what comes next, but dimmed: the story's text is read over it.
    board->AddOverlay(&tableShade);
  }
  nextChoice = 0;
  novel.SetEngine(&engine);
  board->AddOverlay(&novel);
  step = &Kartova_Observer_Reward::RunScript;
  return 0;
}

int Kartova_Observer_Reward::RunScript() {
  if (!positioned) {
    positioned = engine.Jump("", kRewardScript) == 1;
    // Without its script (none could be loaded at start-up) the phase would never end: it goes
    // on as if the script had ended setting nothing.
    const ScriptStore& store = SystemContext::Instance().scripts;
    if (!positioned && (store.Find(kRewardScript) == nullptr || store.LoadingOver()))
      step = &Kartova_Observer_Reward::Results;
    return 0;
  }
  engine.Update();
  if (engine.ended) step = &Kartova_Observer_Reward::Results;
  return 0;
}

int Kartova_Observer_Reward::Results() {
  const int outcome = engine.Flag("勝敗");
  if (outcome == 0) {
    const int index = engine.Flag("変身") * 5 + engine.Flag("キャラ");
    if (index >= 0 && index < SaveData::kFlagCount) {
      SaveData::Set(index);
      // Written now, not only at exit: a reward just earned survives a crash or a power cut.
      SaveData::Save();
    }
  } else if (outcome == 1) {
    const int after = engine.Flag("その後");
    if (after == 0 || after == 1) {
      nextChoice = after == 0 ? 1 : 2;
      board->supply.Clear();
      board->players.Clear();
      if (after == 1) board->opponents.clear();
    }
  }
  return 1;
}

int Kartova_Observer_Reward::NextScene() {
  if (nextChoice == 1) {
    board->sound.PlayBGM("bgm_" + std::to_string(1 + GetRand(2)));
    return kPhaseStart;
  }
  if (nextChoice == 2) return kPhaseSet;
  board->boardVisible = false;
  return kPhaseNone;
}
