#pragma once

// The phases of a match, numbered as the phase table orders them.
enum class PhaseId : int {
  Ini = 0,
  Set = 1,
  Start = 2,
  Act = 3,
  Buy = 4,
  End = 5,
  Win = 6,
  Reward = 7,
  None = 8,  // the card game is over: the title follows
};

// The phases' names, in id order, as the trace tells them.
inline constexpr const char* kPhaseNames[] = {"Ini", "Set", "Start", "Act", "Buy", "End", "Win", "Reward", "None"};
constexpr const char* PhaseName(const PhaseId id) { return kPhaseNames[static_cast<int>(id)]; }

// Whether the phase factory builds a phase for id; any other id leaves the card game.
constexpr bool IsBuiltPhase(const PhaseId id) { return id >= PhaseId::Ini && id <= PhaseId::Reward; }
