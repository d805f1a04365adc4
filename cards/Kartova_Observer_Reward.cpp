#include "cards/Kartova_Observer_Reward.h"

#include <iterator>
#include <string>

#include "match/MatchMusic.h"
#include "novel/Script.h"
#include "platform/Kit.h"
#include "save/SaveData.h"
#include "system/SystemContext.h"

namespace {

constexpr const char* kRewardScript = Kartova_Observer_Reward::kScript;
// Where the reward script offers a rematch, a new selection or the title after a win's scene.
constexpr const char* kAfterWin = Kartova_Observer_Reward::kAfterWinLabel;
// The flag that tells the script a character took part, by characterId 1 to 5.
constexpr const char* kOpponentFlags[] = {"Tavo", "Orla", "Kesh", "Lune", "Ivro"};

// What the script's "その後" asks for after a match: 0 a rematch, 1 a new selection; any other
// value leaves the card game.
PhaseId AfterLoss(const int after) {
  constexpr PhaseId kAfter[] = {PhaseId::Start, PhaseId::Set};
  return after >= 0 && after < static_cast<int>(std::size(kAfter)) ? kAfter[after] : PhaseId::None;
}

}  // namespace

Kartova_Observer_Reward::~Kartova_Observer_Reward() {
  board->RemoveOverlay(&tableShade);
  board->RemoveOverlay(&novel);
}

int Kartova_Observer_Reward::Setup() {
  engine.SetupWindows(1);
  // Both windows start hidden: the script shows the one it needs.
  engine.windows[0]->visible = false;
  positioned = engine.Jump("", kRewardScript) == JumpResult::Done;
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
  next = PhaseId::None;
  novel.SetEngine(&engine);
  board->AddOverlay(&novel);
  step = &Kartova_Observer_Reward::RunScript;
  return 0;
}

int Kartova_Observer_Reward::RunScript() {
  if (!positioned) {
    positioned = engine.Jump("", kRewardScript) == JumpResult::Done;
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
  if (outcome == 0 && !unlocked) {
    unlocked = true;
    const int index = engine.Flag("変身") * 5 + engine.Flag("キャラ");
    if (index >= 0 && index < SaveData::kFlagCount) {
      SaveData::Set(index);
      // Written now, not only at exit: a reward just earned survives a crash or a power cut.
      SaveData::Save();
    }
    // The reward (a scene of its own script) has ended: the script offers what follows, as
    // after a loss, when it has the place to.
    const Script* const script = SystemContext::Instance().scripts.Find(kRewardScript);
    if (engine.Flag("その後") < 0 && script != nullptr && script->FindLabel(kAfterWin) != Script::kNoLabel &&
        engine.Jump(kAfterWin, kRewardScript) == JumpResult::Done) {
      engine.ended = false;
      step = &Kartova_Observer_Reward::RunScript;
      return 0;
    }
  }
  if (outcome == 0 || outcome == 1) {
    next = AfterLoss(engine.Flag("その後"));
    if (next != PhaseId::None) {
      board->supply.Clear();
      board->players.Clear();
      if (next == PhaseId::Set) board->opponents.clear();
    }
  }
  if (next == PhaseId::Start) board->sound.PlayBGM(MatchMusic());
  if (next == PhaseId::None) board->boardVisible = false;
  step = &Kartova_Observer_Reward::Done;
  return 1;
}
