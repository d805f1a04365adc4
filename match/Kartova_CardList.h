// An ordered list of cards that owns them: a player's zone or the supply. Every card is in
// exactly one list; moving a card unlinks it from one list and appends it to another.
#pragma once

#include <list>
#include <memory>

#include "cards/Kartova_Card.h"
#include "cards/Kartova_ObjBase.h"
#include "match/ZoneLayout.h"

class Kartova_CardList : public Kartova_ObjBase {
 public:
  Kartova_CardList() = default;
  // Deletes the cards from the last to the first.
  ~Kartova_CardList() override;
  Kartova_CardList(const Kartova_CardList&) = delete;
  Kartova_CardList& operator=(const Kartova_CardList&) = delete;
  Kartova_CardList(Kartova_CardList&&) = default;

  // Draws every card in list order: a later card over an earlier one.
  int Draw() override;
  // Appends a card; the list owns it from now on.
  void PushBack(std::unique_ptr<Kartova_Card> card);
  // Unlinks the first card and hands it over; nullptr when empty.
  std::unique_ptr<Kartova_Card> PopFront();
  // Unlinks the last card and hands it over; nullptr when empty.
  std::unique_ptr<Kartova_Card> PopBack();
  // The first or last card, or nullptr when empty.
  Kartova_Card* Front() const;
  Kartova_Card* Back() const;
  int Count() const { return static_cast<int>(entries.size()); }
  bool Empty() const { return entries.empty(); }
  // Unlinks the card and hands it over; nullptr (and the list unchanged) when it is not here.
  // A card cannot stand in a list twice: the list owns each card alone.
  std::unique_ptr<Kartova_Card> Remove(const Kartova_Card* card);
  // Unlinks the card at index (front first) and hands it over; nullptr when there is none.
  std::unique_ptr<Kartova_Card> TakeAt(int index);
  // Unlinks the first card of kind id and hands it over; nullptr when there is none. The deck
  // is a pile whose order nobody sees: a card drawn from it is any card of its kind.
  std::unique_ptr<Kartova_Card> TakeKind(int id);
  // The card at index (front first), or nullptr.
  Kartova_Card* At(int index) const;
  // Where card stands (front first), or -1.
  int IndexOf(const Kartova_Card* card) const;
  // Deletes every card, from the last to the first.
  void Clear();
  // Places every card of this zone on the table (pos only).
  void LayoutZone(ZoneLayout layout);
  // Places the sixteen supply cards at their piles, face up.
  void LayoutSupply();
  // The cards, front first.
  const std::list<std::unique_ptr<Kartova_Card>>& Entries() const { return entries; }

 private:
  std::list<std::unique_ptr<Kartova_Card>> entries;
};
