#pragma once

#include "gfx/FontDescription.h"

// The message font of every novel engine: the gothic face at size 30, anti-aliased.
const FontDescription& NovelFont();
