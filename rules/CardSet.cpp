/*
 * Starts every record with its own index as id, then replaces records whole.
 */
#include "rules/CardSet.h"

CardSet::CardSet() {
  for (int id = 0; id < kKinds; ++id) records[static_cast<std::size_t>(id)].id = id;
}

void CardSet::Set(const CardRecord& record) {
  if (record.id >= 0 && record.id < kKinds) records[static_cast<std::size_t>(record.id)] = record;
}
