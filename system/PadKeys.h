// What a gamepad's buttons mean in keyboard terms.
#pragma once

// Marks as held (non-zero) the keys that the held pad buttons stand for, in a frame's 256 key
// states: A is Enter, B BackSpace, X both L (the match log) and PageUp (the story's history),
// Start F1 (the settings), either trigger Ctrl. The shoulders and Y are read by their own codes,
// since they mean different things on different screens.
void FoldPadKeys(char* down);
