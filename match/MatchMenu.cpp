#include "match/MatchMenu.h"

#include <cstring>

#include "match/TablePanel.h"
#include "platform/Kit.h"
#include "system/FocusRing.h"
#include "system/Input.h"

namespace {

// Offers a button's rectangle to the keys' focus; id tells apart the pages' buttons that share
// a place, so the ring takes each page as a screen of its own.
void Offer(const int x1, const int y1, const int x2, const int y2, const std::uintptr_t id = 0) {
  OfferFocus(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2 - x1), static_cast<float>(y2 - y1),
             id);
}

// The buttons' ids on the pages: menu 降参 and 閉じる, the question's はい and いいえ.
constexpr std::uintptr_t kGiveUpId = 0x6D310001, kCloseId = 0x6D310002, kYesId = 0x6D310003, kNoId = 0x6D310004;

bool Inside(const int x1, const int y1, const int x2, const int y2) {
  const auto [x, y] = MousePosition();
  return x >= x1 && x < x2 && y >= y1 && y < y2;
}

// The captions of each page's title and two buttons, by page (the closed page has none).
struct PageText {
  const char* title;
  const char* first;
  const char* second;
};
constexpr PageText kMenuText{"メニュー", "降参", "閉じる"};
constexpr PageText kConfirmText{"降参しますか？", "はい", "いいえ"};

}  // namespace

bool MatchMenu::Close() {
  if (page == Page::kClosed) return false;
  page = page == Page::kConfirm ? Page::kMenu : Page::kClosed;
  return true;
}

void MatchMenu::OfferButton() const {
  if (available && page == Page::kClosed) Offer(kButtonX1, kButtonY1, kButtonX2, kButtonY2);
}

bool MatchMenu::Update(const bool isAvailable, Outcome& outcome) {
  outcome = Outcome::kNone;
  available = isAvailable;
  if (!available) {
    page = Page::kClosed;
    return false;
  }
  if (page == Page::kMenu) {
    Offer(kFirstX1, kFirstY1, kFirstX2, kFirstY2, kGiveUpId);
    Offer(kSecondX1, kSecondY1, kSecondX2, kSecondY2, kCloseId);
  } else if (page == Page::kConfirm) {
    // The question opens on its safe answer: いいえ is offered first.
    Offer(kSecondX1, kSecondY1, kSecondX2, kSecondY2, kNoId);
    Offer(kFirstX1, kFirstY1, kFirstX2, kFirstY2, kYesId);
  }
  const bool confirm = IsConfirm();
  if (page == Page::kClosed) {
    if (!confirm || !Inside(kButtonX1, kButtonY1, kButtonX2, kButtonY2)) return false;
    page = Page::kMenu;
    return true;
  }
  // Right click or BackSpace steps back, as Escape does.
  if (IsCancel()) {
    Close();
    return true;
  }
  if (!confirm) return true;
  const bool first = Inside(kFirstX1, kFirstY1, kFirstX2, kFirstY2);
  const bool second = Inside(kSecondX1, kSecondY1, kSecondX2, kSecondY2);
  if (page == Page::kMenu) {
    if (first) page = Page::kConfirm;
    else if (second) page = Page::kClosed;
  } else if (first) {
    page = Page::kClosed;
    outcome = Outcome::kGiveUp;
  } else if (second) {
    page = Page::kMenu;
  }
  return true;
}

void MatchMenu::DrawButton() const {
  if (!available || page != Page::kClosed) return;
  using namespace table_panel;
  const bool lit = Inside(kButtonX1, kButtonY1, kButtonX2, kButtonY2);
  Button(kButtonX1, kButtonY1, kButtonX2, kButtonY2, lit);
  Text(kButtonX1 + 26, kButtonY1 + 4, lit ? Brass() : Parchment(), Font(kSmall), "メニュー");
}

void MatchMenu::Draw() const {
  if (!available || page == Page::kClosed) return;
  using namespace table_panel;
  // The table stays visible, dimmed, as under the log.
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 120);
  DrawBox(0, 0, 800, 600, GetColor(8, 10, 18), TRUE);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  Plate(kPanelX1, kPanelY1, kPanelX2, kPanelY2, 255);
  const PageText& text = page == Page::kMenu ? kMenuText : kConfirmText;
  Text(kPanelX1 + 20, kPanelY1 + 12, Brass(), Font(kLarge), text.title);
  const bool firstLit = Inside(kFirstX1, kFirstY1, kFirstX2, kFirstY2);
  const bool secondLit = Inside(kSecondX1, kSecondY1, kSecondX2, kSecondY2);
  Button(kFirstX1, kFirstY1, kFirstX2, kFirstY2, firstLit);
  Button(kSecondX1, kSecondY1, kSecondX2, kSecondY2, secondLit);
  const int centre = (kFirstX1 + kFirstX2) / 2;
  const int font = Font(kMedium);
  const int firstWidth = GetDrawStringWidthToHandle(text.first, static_cast<int>(std::strlen(text.first)), font);
  const int secondWidth = GetDrawStringWidthToHandle(text.second, static_cast<int>(std::strlen(text.second)), font);
  Text(centre - firstWidth / 2, kFirstY1 + 9, firstLit ? Brass() : Parchment(), font, text.first);
  Text(centre - secondWidth / 2, kSecondY1 + 9, secondLit ? Brass() : Parchment(), font, text.second);
  if (page == Page::kConfirm) Text(kPanelX1 + 20, kPanelY1 + 44, Dim(), Font(kSmall), "負けとして記録されます");
}
