/*
 * Records draw operations, packing their texts end to end in one string.
 */
#include "platform/FrameRecord.h"

namespace kit {

void FrameRecord::Clear() {
  ops.clear();
  text.clear();
}

void FrameRecord::Add(DrawOp op, const std::string_view opText) {
  // Taken before the append, while the size still marks where this text starts.
  op.textOffset = static_cast<uint32_t>(text.size());
  op.textLength = static_cast<uint32_t>(opText.size());
  text.append(opText);
  ops.push_back(op);
}

std::string_view FrameRecord::Text(const DrawOp& op) const {
  return std::string_view(text).substr(op.textOffset, op.textLength);
}

}  // namespace kit
