// The game's small menu, pushed over a story, the album, the selection screen or the table by
// Escape: 続ける, 設定, タイトルへ戻る and ゲーム終了. Escape again, a right click or BackSpace closes
// it. What the player chose is read by the frame loop once it closes.
#pragma once

#include "app/PushedFrame.h"

class GameMenu : public PushedFrame {
 public:
  enum class Choice { kContinue, kSettings, kTitle, kQuit };

  // The panel and its buttons, top to bottom in Choice order.
  static constexpr int kPanelX1 = 270, kPanelY1 = 150, kPanelX2 = 530, kPanelY2 = 420;
  static constexpr int kButtonX1 = 300, kButtonX2 = 500, kFirstButtonY = 204, kButtonHeight = 36, kButtonGap = 14;
  static constexpr int kChoices = 4;
  // The choices' words, in Choice order, as the trace tells them.
  static constexpr const char* kChoiceWords[kChoices] = {"continue", "settings", "title", "quit"};

  // One frame: 1 on the frame a choice was taken or the menu was closed.
  int Update() override;
  void DrawAlone() const override { Draw(); }
  // What closed the menu; kContinue when it was closed without a choice.
  Choice Taken() const { return taken; }
  // The top of a button.
  static constexpr int ButtonY(const int k) { return kFirstButtonY + k * (kButtonHeight + kButtonGap); }

 private:
  void Draw() const;
  Choice taken = Choice::kContinue;
};
