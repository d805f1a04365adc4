// The selection screen: five character faces; the player picks up to three opponents, sets
// each one's level and clicks the finishing button. The choice goes to the board's opponents.
#pragma once

#include <memory>
#include <vector>

#include "cards/Kartova_Graph.h"
#include "cards/Kartova_Hint.h"
#include "cards/Kartova_Label.h"
#include "cards/Kartova_Shade.h"
#include "match/Kartova_Board.h"
#include "match/MatchRecord.h"
#include "match/PhaseBase.h"
#include "match/RivalRecordPanel.h"

// A character offered on the screen; remembers the level last chosen for it.
struct FaceIcon {
  int characterId = 0;
  int level = 0;
  Kartova_Graph picture;
  Kartova_Shade pickedShade;     // over the face while it is chosen
  Kartova_Label pickedLabel{20};
};

// One chosen opponent with its level buttons (the last looks ahead) and the marker on the chosen one.
struct OpponentSlot {
  static constexpr int kLevelButtons = MatchRecord::kLevels;
  int characterId = 0;
  int level = 0;
  Kartova_Graph face;
  Vec2 levelButtons[kLevelButtons];
  Vec2 buttonSize{62, 35};
  Kartova_Graph marker;
};

class Kartova_Observer_Set : public PhaseBase {
 public:
  explicit Kartova_Observer_Set(Kartova_Board* board) : board(board) {}
  // Takes whatever of the screen is still shown off the board's overlays.
  ~Kartova_Observer_Set() override;
  int Update() override { return (this->*step)(); }
  PhaseId NextScene() const override { return PhaseId::Start; }
  void Finish() override {}

  // Adds the face's character as an opponent, or removes it when chosen already.
  void ToggleOpponent(FaceIcon& face);
  // Sets a slot's level (nothing when it already has it); the character remembers it.
  void SetLevel(OpponentSlot& slot, int level);
  // Places the slots top to bottom in choice order, each marker on its level.
  void LayoutSlots();

  Kartova_Board* board;  // not owned
  Kartova_Graph screen;
  // Under the heading: how to choose the rivals and let one go.
  Kartova_Hint hint{Hint::kPickRivals, {26, 54, 500, 22}, HintLine::Align::Left, {232, 218, 186}, 13};
  std::vector<std::unique_ptr<FaceIcon>> faces;
  std::vector<std::unique_ptr<OpponentSlot>> slots;
  Kartova_Graph doneButton;
  std::unique_ptr<RivalRecordPanel> records;  // the record against each rival, beside its face
  Kartova_Shade doneHover;
  Kartova_Label refusal{20};  // why a fourth pick was refused

 private:
  int SetupScreen();
  int Select();
  // Hands the choice to the board, starts a random match music and shows the table: the match
  // begins.
  int Conclude();
  int Done() { return 1; }
  void RemoveSlot(size_t index);
  // Takes every picture of the screen off the board's overlays.
  void HideScreen();
  // Marks the faces already chosen.
  void MarkPicked();
  int (Kartova_Observer_Set::*step)() = &Kartova_Observer_Set::SetupScreen;
};
