// The hints the screens give, each in the words of the device the player used last: the mouse's
// clicks, the keyboard's keys or the pad's buttons.
#pragma once

enum class Hint {
  kEndPhase,       // beside the phase banner: the key that ends the phase ("" for the mouse)
  kUpgradePrompt,  // the upgrade's question: how to choose the card, and how to trade nothing
  kNext,           // the result page: how to go on
  kLogClose,       // the match log: what else closes it
  kPickRivals,     // the selection screen: how to choose the rivals and let one go
  kChooseTarget,   // an obstruction's prompt: how to choose whom it hits
  kAlbumLeave,     // the album: how to go back to the title
  kSettingsClose,  // the settings screen: what else closes it
  kHistory,        // the story's history: how to read back and go back
  kCount,
};

// The hint's Shift-JIS text for the device used last; "" where that device needs none.
const char* HintText(Hint hint);
