#pragma once

#include "Synth.h"

#include <string>

// The game's short effects by key ("select" ... "cg_lose"); an unknown key gets a soft
// generic chime coloured by the words of its description.
synth::StereoBuffer MakeEffect(const std::string& key, const std::string& description);
