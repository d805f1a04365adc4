// Private to platform/: one frame's drawing as the game asked for it, kept so that the frame is
// rendered only when it is presented and presented only when it differs from the last one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// One draw call with everything that decides its pixels. Pictures and fonts never change once
// loaded and handles are never reused, so equal operations draw equal pixels.
struct DrawOp {
  enum class Kind : uint8_t { Picture, Box, Text };
  Kind kind = Kind::Picture;
  bool subPixel = false;  // DrawGraphF
  bool trans = false;     // picture drawn with its transparent colour see-through
  bool fill = false;      // box filled rather than outlined
  int handle = 0;         // picture or font
  float x = 0, y = 0;
  int x2 = 0, y2 = 0;     // a box's far corner
  unsigned int colour = 0;
  int blendMode = 0;
  int blendParam = 0;
  uint32_t textOffset = 0, textLength = 0;  // a text's bytes in the record's text store
  bool operator==(const DrawOp&) const = default;
};

class FrameRecord {
 public:
  // Forgets every operation; the storage is kept, so a steady frame allocates nothing.
  void Clear();
  // Appends an operation; text (Shift-JIS) belongs to a Text operation.
  void Add(DrawOp op, std::string_view text = {});
  const std::vector<DrawOp>& Ops() const { return ops; }
  // The bytes of a Text operation.
  std::string_view Text(const DrawOp& op) const;
  // The same operations with the same texts, in the same order.
  bool operator==(const FrameRecord&) const = default;

 private:
  std::vector<DrawOp> ops;
  std::string text;
};

}  // namespace kit
