/*
 * Adds pad buttons to the key states in place, by a table of pairs.
 */
#include "system/PadKeys.h"

#include "platform/Kit.h"

namespace {

struct PadKey {
  int pad;
  int key;
};
constexpr PadKey kPadKeys[] = {
    {KEY_INPUT_PAD_A, KEY_INPUT_RETURN}, {KEY_INPUT_PAD_B, KEY_INPUT_BACK},
    {KEY_INPUT_PAD_X, KEY_INPUT_L},      {KEY_INPUT_PAD_X, KEY_INPUT_PGUP},
    {KEY_INPUT_PAD_START, KEY_INPUT_F1}, {KEY_INPUT_PAD_LT, KEY_INPUT_LCONTROL},
    {KEY_INPUT_PAD_RT, KEY_INPUT_RCONTROL},
};

}  // namespace

void FoldPadKeys(char* down) {
  // Keys are only ever set, so one held on the keyboard stays held.
  for (const PadKey& p : kPadKeys)
    if (down[p.pad] != 0) down[p.key] = 1;
}
