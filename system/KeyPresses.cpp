/*
 * Runs one KeyRepeat per key code: Update advances them all, and the queries only read the result.
 */
#include "system/KeyPresses.h"

#include <cstddef>

namespace {

bool InRange(const int code) { return code >= 0 && code < KeyPresses::kKeyCount; }

}  // namespace

void KeyPresses::Update(const char* const down, const int nowMs) {
  // Released keys are updated too, which lets their next press count.
  for (int code = 0; code < kKeyCount; ++code) keys[static_cast<std::size_t>(code)].Update(down[code] != 0, nowMs);
}

bool KeyPresses::Pressed(const int code) const { return InRange(code) && keys[static_cast<std::size_t>(code)].Pressed(); }

bool KeyPresses::Acts(const int code) const { return InRange(code) && keys[static_cast<std::size_t>(code)].Acts(); }
