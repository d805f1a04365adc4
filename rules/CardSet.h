// The sixteen card kinds a match is played with, by id: the supply's piles in order. A kind the
// card table lacks keeps its id and zeros (it costs nothing, counts nothing and does nothing).
#pragma once

#include <array>
#include <cstddef>

#include "rules/CardRecord.h"

struct CardSet {
  static constexpr int kKinds = 16;

  CardSet();
  // The record of a kind; an id outside 0 to 15 is never asked for.
  const CardRecord& operator[](const int id) const { return records[static_cast<std::size_t>(id)]; }
  // Replaces the record of its id (an id outside 0 to 15 is ignored).
  void Set(const CardRecord& record);

  std::array<CardRecord, kKinds> records;
};
