#pragma once

#include "app/SceneBase.h"
#include "match/PhaseId.h"

// A phase of the card game: driven by the card game scene as scenes are by the frame loop.
using PhaseBase = FrameDriven<PhaseId>;
