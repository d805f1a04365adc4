#pragma once

#include "Synth.h"

#include <string>

// Composes a looping track. The game's own tracks ("Rebellion", "bgm_0".."bgm_3",
// "Corvanne") each have a style of their own; any other name gets the style its mood words
// suggest, varied by the name so two tracks of one mood still differ.
synth::StereoBuffer ComposeTrack(const std::string& name, const std::string& mood);
