/*
 * Runs the menu one frame at a time: Update offers the buttons to the focus ring, tests cancel
 * before confirm, records the outcome in taken and then draws, even on the closing frame. Pointed
 * serves both the click test and the highlight, so the lit button is the one a confirm takes.
 * Update's 1 only says that the menu closed; Taken says why.
 */
#include "app/GameMenu.h"

#include <cstring>

#include "match/TablePanel.h"
#include "platform/Kit.h"
#include "system/FocusRing.h"
#include "system/Input.h"

namespace {

constexpr const char* kCaptions[GameMenu::kChoices] = {"続ける", "設定", "タイトルへ戻る", "ゲーム終了"};

// The button under the pointer (or the keys' ring), or -1.
int Pointed() {
  const auto [x, y] = MousePosition();
  if (x < GameMenu::kButtonX1 || x >= GameMenu::kButtonX2) return -1;
  // Tops are 50 apart: for k = 1, y from 254 up to but not including 290 matches, while 295 falls
  // in the gap and gives -1.
  for (int k = 0; k < GameMenu::kChoices; ++k)
    if (y >= GameMenu::ButtonY(k) && y < GameMenu::ButtonY(k) + GameMenu::kButtonHeight) return k;
  return -1;
}

}  // namespace

int GameMenu::Update() {
  for (int k = 0; k < kChoices; ++k)
    OfferFocus(kButtonX1, static_cast<float>(ButtonY(k)), kButtonX2 - kButtonX1, kButtonHeight);
  int result = 0;
  if (IsCancel()) {
    taken = Choice::kContinue;
    result = 1;
  } else if (IsConfirm()) {
    const int k = Pointed();
    // A confirm off the buttons leaves the menu open.
    if (k >= 0) {
      taken = static_cast<Choice>(k);
      result = 1;
    }
  }
  Draw();
  return result;
}

void GameMenu::Draw() const {
  using namespace table_panel;
  // What lies under it stays visible, dimmed.
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 120);
  DrawBox(0, 0, 800, 600, GetColor(8, 10, 18), TRUE);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  Plate(kPanelX1, kPanelY1, kPanelX2, kPanelY2, 255);
  Text(kPanelX1 + 20, kPanelY1 + 12, Brass(), Font(kLarge), "メニュー");
  const int font = Font(kMedium);
  const int lit = Pointed();
  for (int k = 0; k < kChoices; ++k) {
    const int y = ButtonY(k);
    Button(kButtonX1, y, kButtonX2, y + kButtonHeight, k == lit);
    const int width = GetDrawStringWidthToHandle(kCaptions[k], static_cast<int>(std::strlen(kCaptions[k])), font);
    Text((kButtonX1 + kButtonX2) / 2 - width / 2, y + 9, k == lit ? Brass() : Parchment(), font, kCaptions[k]);
  }
}
