#include "app/FrameLoop.h"

// The command line is not read: the game is configured by its data files alone.
int main() { return RunGame(); }
