#pragma once

#include <optional>
#include <string>
#include <utility>

namespace testsupport {

// Where the nth (from 0) drawn text glyph equal to glyph (Shift-JIS) stood in the last frame's
// draws: a point inside its cell, to click a story choice by its text.
std::optional<std::pair<int, int>> FindGlyph(const std::string& glyph, int nth = 0);

}  // namespace testsupport
