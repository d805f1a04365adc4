/*
 * Runs the choice of opponents as a chain of steps: the screen is built once, clicks are handled
 * frame by frame, and the result is handed to the board. The list of slots is the one record of
 * who is chosen; shades, labels and markers are derived from it, so a change to it is followed by
 * a fresh marking and, where positions shift, a fresh layout. The board's overlays point at
 * objects owned here, so they must be taken off before those objects go.
 */
#include "match/Kartova_Observer_Set.h"

#include <string>

#include "platform/Kit.h"
#include "cards/MousePoint.h"
#include "match/MatchMusic.h"
#include "system/Input.h"
#include "system/SystemContext.h"

namespace {

// LayoutSlots indexes the three face positions and three button rows by slot, so a higher limit
// needs more entries in both.
constexpr int kMaxOpponents = 3;
constexpr int kRefusalMs = 1500;
// Slot j's face and its level buttons.
constexpr Vec2 kSlotFaces[] = {{585, 8}, {585, 212}, {585, 413}};
// Columns stand 65 apart and a button is 62 wide, which leaves a gap of 3 between neighbours.
constexpr float kButtonX[OpponentSlot::kLevelButtons] = {538, 603, 668, 733};
constexpr float kButtonY[] = {159, 363, 564};

int Picture(const char* key, const int index) { return SystemContext::Instance().graphics.Get(key, index); }

}  // namespace

// The body runs before the members are destroyed, so the board keeps no pointer to them even when
// the selection ends without Conclude.
Kartova_Observer_Set::~Kartova_Observer_Set() { HideScreen(); }

void Kartova_Observer_Set::HideScreen() {
  board->RemoveOverlay(&screen);
  board->RemoveOverlay(&hint);
  board->RemoveOverlay(&doneButton);
  board->RemoveOverlay(records.get());
  board->RemoveOverlay(&doneHover);
  board->RemoveOverlay(&refusal);
  for (const auto& f : faces) {
    board->RemoveOverlay(&f->picture);
    board->RemoveOverlay(&f->pickedShade);
    board->RemoveOverlay(&f->pickedLabel);
  }
  for (const auto& s : slots) {
    board->RemoveOverlay(&s->face);
    board->RemoveOverlay(&s->marker);
  }
}

int Kartova_Observer_Set::SetupScreen() {
  board->boardVisible = false;
  screen.Show(Picture("cg_b", 1));
  board->AddOverlay(&screen);
  board->AddOverlay(&hint);
  for (int characterId = 1; characterId <= 5; ++characterId) {
    // Each face is held by pointer, so its address in the overlays stays valid while the vector
    // grows.
    auto face = std::make_unique<FaceIcon>();
    face->characterId = characterId;
    face->picture.Show(Picture("cg_fm", characterId));
    board->AddOverlay(&face->picture);
    faces.push_back(std::move(face));
  }
  doneButton.Show(Picture("cg_sec_btn", -1));
  board->AddOverlay(&doneButton);
  for (size_t i = 0; i < faces.size(); ++i) {
    // Two columns, filled row by row: face 3 lands at {272, 260}. The fifth would fall in the left
    // column at 82, so it is placed in the right one by hand.
    faces[i]->picture.pos = i == 4 ? Vec2{272, 428}
                                   : Vec2{static_cast<float>(82 + 190 * (i % 2)), static_cast<float>(92 + 168 * (i / 2))};
  }
  doneButton.pos = {0, 492};
  // Nobody sees a simulated match's selection, so the player's record is not read for it.
  if (board->watched) {
    records = std::make_unique<RivalRecordPanel>(&faces, MatchRecord::DefaultPath());
    board->AddOverlay(records.get());
  }
  doneHover.pos = doneButton.pos;
  doneHover.size = doneButton.size;
  doneHover.colour = GetColor(255, 236, 170);
  doneHover.alpha = 60;
  doneHover.visible = false;
  board->AddOverlay(&doneHover);
  for (const auto& face : faces) {
    face->pickedShade.pos = face->picture.pos;
    face->pickedShade.size = face->picture.size;
    face->pickedShade.alpha = 130;
    face->pickedLabel.SetText("選択中");
    face->pickedLabel.align = Kartova_Label::Align::Centre;
    face->pickedLabel.anchor = {face->picture.pos.x + face->picture.size.x / 2, face->picture.pos.y + face->picture.size.y / 2 - 10};
    face->pickedLabel.colour = GetColor(255, 226, 140);
    board->AddOverlay(&face->pickedShade);
    board->AddOverlay(&face->pickedLabel);
  }
  refusal.align = Kartova_Label::Align::Centre;
  board->AddOverlay(&refusal);
  // No slot exists yet, so this hides the shades and empties the labels prepared above.
  MarkPicked();
  board->sound.PlayBGM("bgm_0");
  step = &Kartova_Observer_Set::Select;
  return 0;
}

// A confirm goes to the first target it hits, in the order button, faces, levels, and returns at
// once. That also keeps the loops from going on over a slot list which ToggleOpponent has just
// changed.
int Kartova_Observer_Set::Select() {
  for (const auto& face : faces) OfferFocus(face->picture.pos, face->picture.size);
  for (const auto& slot : slots)
    for (const Vec2 corner : slot->levelButtons) OfferFocus(corner, slot->buttonSize);
  OfferFocus(doneButton.pos, doneButton.size);
  doneHover.visible = doneButton.Contains(MousePoint());
  if (IsConfirm()) {
    const Vec2 p = MousePoint();
    if (doneButton.Contains(p)) {
      step = &Kartova_Observer_Set::Conclude;
      return 0;
    }
    for (const auto& face : faces) {
      if (face->picture.Contains(p)) {
        ToggleOpponent(*face);
        return 0;
      }
    }
    // Level buttons are hit strictly inside: a click on their left or top edge misses.
    for (const auto& slot : slots) {
      for (int b = 0; b < OpponentSlot::kLevelButtons; ++b) {
        const Vec2 corner = slot->levelButtons[b];
        if (corner.x < p.x && p.x < corner.x + slot->buttonSize.x && corner.y < p.y &&
            p.y < corner.y + slot->buttonSize.y) {
          SetLevel(*slot, b);
          return 0;
        }
      }
    }
  }
  // Cancel drops the latest pick. The slots before it keep their places, so no new layout is
  // needed.
  if (IsCancel() && !slots.empty()) {
    board->sound.PlaySE("cancel", 0);
    RemoveSlot(slots.size() - 1);
    MarkPicked();
  }
  return 0;
}

// Slot order is kept in the board's opponents, and the players are later created in that order, so
// the first pick sits directly after the human.
int Kartova_Observer_Set::Conclude() {
  for (const auto& slot : slots) board->opponents.emplace_back(slot->characterId, slot->level);
  HideScreen();
  board->sound.PlayBGM(MatchMusic());
  board->matchStarted = true;
  board->background.Show(Picture("cg_b", 0));
  board->SetPhaseBanner("cg_ph", 2);
  step = &Kartova_Observer_Set::Done;
  return 1;
}

// The overlays are removed first because the erase destroys the slot they point into. Later slots
// move down one index, and the caller must lay them out again.
void Kartova_Observer_Set::RemoveSlot(const size_t index) {
  board->RemoveOverlay(&slots[index]->face);
  board->RemoveOverlay(&slots[index]->marker);
  slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(index));
}

// Looks for an existing slot before checking the limit, so a chosen face can still be released
// when three are taken. The return after the removal matters, as the index no longer names the
// same slot.
void Kartova_Observer_Set::ToggleOpponent(FaceIcon& face) {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i]->characterId != face.characterId) continue;
    RemoveSlot(i);
    LayoutSlots();
    MarkPicked();
    board->sound.PlaySE("cancel", 0);
    return;
  }
  if (static_cast<int>(slots.size()) >= kMaxOpponents) {
    board->sound.PlaySE("cancel", 0);
    refusal.ShowFor("選べるのは3人までです", kRefusalMs);
    // Low on the face, under the height of the record panel beside it, which it would cover.
    refusal.anchor = {face.picture.pos.x + face.picture.size.x / 2, face.picture.pos.y + face.picture.size.y - 28};
    return;
  }
  auto slot = std::make_unique<OpponentSlot>();
  slot->characterId = face.characterId;
  // Starts at the level last set for this character, even if it was released in between.
  slot->level = face.level;
  slot->face.Show(Picture("cg_fm", face.characterId));
  slot->marker.Show(Picture("cg_sec_cir", -1));
  board->AddOverlay(&slot->face);
  board->AddOverlay(&slot->marker);
  slots.push_back(std::move(slot));
  LayoutSlots();
  MarkPicked();
  board->sound.PlaySE("enter", 0);
}

// The level is also written back to the face, because the slot and its level vanish when the
// opponent is released.
void Kartova_Observer_Set::SetLevel(OpponentSlot& slot, const int level) {
  if (level == slot.level) return;
  slot.level = level;
  slot.marker.pos = slot.levelButtons[level];
  board->sound.PlaySE("enter", 0);
  for (const auto& face : faces)
    if (face->characterId == slot.characterId) face->level = level;
}

// Positions depend on the index alone: the second slot at level 2 has its marker at {668, 363}.
// Levels must stay below kLevelButtons, since they index the buttons.
void Kartova_Observer_Set::LayoutSlots() {
  for (size_t j = 0; j < slots.size(); ++j) {
    OpponentSlot& slot = *slots[j];
    slot.face.pos = kSlotFaces[j];
    for (int b = 0; b < OpponentSlot::kLevelButtons; ++b) slot.levelButtons[b] = {kButtonX[b], kButtonY[j]};
    slot.marker.pos = slot.levelButtons[slot.level];
  }
}

// Works out every face afresh from the slots, so it can be called after any change, whichever face
// it concerned.
void Kartova_Observer_Set::MarkPicked() {
  for (const auto& face : faces) {
    bool picked = false;
    for (const auto& slot : slots) picked |= slot->characterId == face->characterId;
    face->pickedShade.visible = picked;
    face->pickedLabel.SetText(picked ? "選択中" : "");
  }
}
