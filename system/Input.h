// The questions the whole game asks of the frame's input and time (the input in force, see
// FrameInput.h).
#pragma once

#include <utility>

// Left button released, or Enter or Space (or a pad's A) pressed or repeating while held, this
// frame.
bool IsConfirm();
// Right button released, or BackSpace (or a pad's B) pressed or repeating while held, this frame.
bool IsCancel();
// Either Ctrl (or a pad's trigger) held this frame.
bool IsSkip();
// The cursor as floats, for hit tests against float rectangles.
std::pair<float, float> MousePosition();
// Milliseconds of the frame clock, fixed for the frame.
int NowMs();
