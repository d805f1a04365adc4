// The match's own small menu: a button on the table opens a panel with 降参 (give up) and 閉じる;
// giving up asks once more before the match is lost. The match waits while the panel is open.
#pragma once

class MatchMenu {
 public:
  // What the menu decided this frame.
  enum class Outcome { kNone, kGiveUp };

  // Reads the frame's input; available says the match table is up and the human may act on
  // it. True when the menu took this frame's input (open, or just opened or closed): the phase
  // underneath must then not run this frame. outcome is kGiveUp on the frame the player
  // confirmed giving up.
  bool Update(bool available, Outcome& outcome);
  // Offers the closed menu's button to the keys' focus: after the table's own targets, so that a
  // ring landing on the table goes to the phase's banner or cards, never first to メニュー.
  void OfferButton() const;
  // The open panel, over everything.
  void Draw() const;
  // The button on the table, when available and closed: drawn with the table, under what lies
  // over it.
  void DrawButton() const;
  bool IsOpen() const { return page != Page::kClosed; }
  // Closes the confirmation back to the menu, or the menu (Escape); false when closed.
  bool Close();

  // Where the button lies: on free cloth below the table's motto and above the rivals' ticker,
  // clear of every card.
  static constexpr int kButtonX1 = 380, kButtonY1 = 314, kButtonX2 = 488, kButtonY2 = 338;
  // The panel and its two buttons; the confirmation shows はい and いいえ in the same places.
  static constexpr int kPanelX1 = 270, kPanelY1 = 188, kPanelX2 = 530, kPanelY2 = 370;
  static constexpr int kFirstX1 = 300, kFirstY1 = 256, kFirstX2 = 500, kFirstY2 = 292;
  static constexpr int kSecondX1 = 300, kSecondY1 = 306, kSecondX2 = 500, kSecondY2 = 342;

 private:
  enum class Page { kClosed, kMenu, kConfirm };
  Page page = Page::kClosed;
  bool available = false;
};
