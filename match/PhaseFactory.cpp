/*
 * Turns a phase id into a new phase object through a table of maker functions indexed by the id's
 * number. The board is taken by reference because the first phase replaces it; ownership stays
 * with the caller and the phase gets a plain pointer.
 */
#include "match/PhaseFactory.h"

#include <iterator>

#include "cards/Kartova_Observer_Reward.h"
#include "match/Kartova_Observer_Act.h"
#include "match/Kartova_Observer_Buy.h"
#include "match/Kartova_Observer_End.h"
#include "match/Kartova_Observer_Ini.h"
#include "match/Kartova_Observer_Set.h"
#include "match/Kartova_Observer_Start.h"
#include "match/Kartova_Observer_Win.h"

namespace {

template <typename Phase>
std::unique_ptr<PhaseBase> Make(Kartova_Board* board) {
  return std::make_unique<Phase>(board);
}

// One row per phase id, in id order.
using Maker = std::unique_ptr<PhaseBase> (*)(Kartova_Board*);
constexpr Maker kPhases[] = {
    Make<Kartova_Observer_Ini>,   Make<Kartova_Observer_Set>, Make<Kartova_Observer_Start>,
    Make<Kartova_Observer_Act>,   Make<Kartova_Observer_Buy>, Make<Kartova_Observer_End>,
    Make<Kartova_Observer_Win>,   Make<Kartova_Observer_Reward>,
};
// This catches a missing or extra row, but not two rows in the wrong order.
static_assert(std::size(kPhases) == static_cast<size_t>(PhaseId::Reward) + 1, "one row for each phase id built");

}  // namespace

std::unique_ptr<PhaseBase> CreatePhase(const PhaseId id, std::unique_ptr<Kartova_Board>& board) {
  if (!IsBuiltPhase(id)) return nullptr;
  // The old board is destroyed here, so pointers into it dangle from now on. It must happen before
  // board.get() below.
  if (id == PhaseId::Ini) board = std::make_unique<Kartova_Board>();  // a fresh match state
  return kPhases[static_cast<int>(id)](board.get());
}
