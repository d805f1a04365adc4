#pragma once

// The phases of a match. Any other id leaves the card game (the title follows).
enum PhaseId : int {
  kPhaseIni = 0,
  kPhaseSet = 1,
  kPhaseStart = 2,
  kPhaseAct = 3,
  kPhaseBuy = 4,
  kPhaseEnd = 5,
  kPhaseWin = 6,
  kPhaseReward = 7,
  kPhaseNone = 8,
};
