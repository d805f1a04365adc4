#include "support/StoryInput.h"

#include "platform/TestDriver.h"

namespace testsupport {

std::optional<std::pair<int, int>> FindGlyph(const std::string& glyph, const int nth) {
  int seen = 0;
  for (const auto& d : testdriver::Draws()) {
    if (d.kind != testdriver::DrawRecord::Kind::Text || d.text != glyph) continue;
    // A choice's cell excludes its left and top edges: aim a little inside.
    if (seen++ == nth) return std::make_pair(static_cast<int>(d.x) + 8, static_cast<int>(d.y) + 12);
  }
  return std::nullopt;
}

}  // namespace testsupport
