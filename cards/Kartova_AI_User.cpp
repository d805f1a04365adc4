#include "cards/Kartova_AI_User.h"

#include "cards/Kartova_Card.h"
#include "match/Kartova_Player.h"
#include "platform/Kit.h"
#include "cards/MousePoint.h"
#include "system/Input.h"
#include "system/InputEdges.h"
#include "system/SystemContext.h"

namespace {

constexpr float kLift = 5;

// E, or a pad's Y, ends the phase as the phase banner does.
bool EndPressed() { return IsKeyPressed(KEY_INPUT_E) || IsKeyPressed(KEY_INPUT_PAD_Y); }

void Lower(Kartova_Card* card) {
  card->pos.y += kLift;
  card->hitLow = card->hitHigh = Vec2{};
}

void Lift(Kartova_Card* card) {
  card->pos.y -= kLift;
  // The hit rectangle grows at top and bottom, so the lifted card still covers its old place.
  card->hitLow.y += kLift;
  card->hitHigh.y += kLift;
}

}  // namespace

Kartova_AI_User::Kartova_AI_User() {
  passArea.Show(SystemContext::Instance().graphics.Get("cg_ph", 0));
  passArea.pos = {0, 570};
  passArea.visible = false;
}

Kartova_Card* Kartova_AI_User::Hover(const std::vector<Kartova_Card*>& candidates) {
  // The phase banner (the pass area) and every card the player may take, for the keys' focus.
  OfferFocus(passArea.pos, passArea.size);
  for (const Kartova_Card* c : candidates)
    OfferFocus({c->pos.x - c->hitLow.x, c->pos.y - c->hitLow.y},
               {c->size.x + c->hitLow.x + c->hitHigh.x, c->size.y + c->hitLow.y + c->hitHigh.y},
               reinterpret_cast<std::uintptr_t>(c));
  Kartova_Card* hovered = nullptr;
  const Vec2 mouse = MousePoint();
  for (Kartova_Card* c : candidates)
    if (c->Contains(mouse)) hovered = c;
  if (hovered == raised) return hovered;
  if (raised != nullptr) Lower(raised);
  if (hovered != nullptr) Lift(hovered);
  raised = hovered;
  return hovered;
}

void Kartova_AI_User::LowerRaised() {
  if (raised != nullptr) Lower(raised);
  raised = nullptr;
}

int Kartova_AI_User::ChooseCard(const std::vector<Kartova_Card*>& candidates, Kartova_Card** out) {
  *out = nullptr;
  if (candidates.empty()) {
    LowerRaised();
    return 1;
  }
  Kartova_Card* const hovered = Hover(candidates);
  if (EndPressed()) {
    LowerRaised();
    return 1;
  }
  if (IsConfirm()) {
    const bool pass = passArea.Contains(MousePoint());
    if (!pass) *out = hovered;
    LowerRaised();
    return pass ? 1 : 0;
  }
  return 0;
}

int Kartova_AI_User::ChooseAction(const std::vector<Kartova_Card*>& candidates, int, Kartova_Card** out) {
  return ChooseCard(candidates, out);
}

int Kartova_AI_User::ChooseUpgrade(const std::vector<Kartova_Card*>& candidates, int, Kartova_Card** out) {
  return ChooseCard(candidates, out);
}

int Kartova_AI_User::ChooseBuy(const std::vector<Kartova_Card*>& candidates, int, Kartova_Card** out) {
  *out = nullptr;
  Kartova_Card* const hovered = Hover(candidates);
  if (EndPressed()) {
    LowerRaised();
    return 1;
  }
  if (IsConfirm()) {
    if (passArea.Contains(MousePoint())) {
      LowerRaised();
      return 1;
    }
    *out = hovered;
    LowerRaised();
  }
  // Cancel wins over a confirm in the same frame: the phase undoes the last purchase.
  if (IsCancel()) {
    LowerRaised();
    return 2;
  }
  return 0;
}

int Kartova_AI_User::ChooseTarget(const std::vector<Kartova_Player*>& candidates, int, Kartova_Player** out) {
  *out = nullptr;
  if (candidates.empty()) {
    LowerRaised();
    return 1;
  }
  for (const Kartova_Player* p : candidates) OfferFocus(p->position, {300, 150});
  if (IsConfirm()) {
    const Vec2 m = MousePoint();
    // Strictly inside a panel: a click on its border selects nobody.
    for (Kartova_Player* p : candidates)
      if (p->position.x < m.x && m.x < p->position.x + 300 && p->position.y < m.y && m.y < p->position.y + 150)
        *out = p;
  }
  return 0;
}
