// The hints the screens give, each in the words of the device the player used last: the mouse's
// clicks, the keyboard's keys or the pad's buttons.
#pragma once

enum class Hint {
  kEndPhase,       // beside the phase banner: the key that ends the phase ("" for the mouse)
  kUpgradePrompt,  // the upgrade's question: how to choose the card, and how to trade nothing
  kNext,           // the result page: how to go on
  kLogClose,       // the match log: what else closes it
  kCount,
};

// The hint's Shift-JIS text for the device used last; "" where that device needs none.
const char* HintText(Hint hint);
