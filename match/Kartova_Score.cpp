/*
 * Splits the number behind value into decimal digits at each Draw and places one picture per
 * digit, left to right; until SetDigitImages has filled the pictures, nothing appears.
 */
#include "match/Kartova_Score.h"

#include <cstdlib>

#include "system/SystemContext.h"

int Kartova_Score::Draw() {
  if (value == nullptr) return -1;
  // Widened before llabs, because the magnitude of the lowest int does not fit in an int.
  long long rest = std::llabs(static_cast<long long>(*value));
  // Digits are laid out right to left into a fixed array: drawing allocates nothing.
  int digit[16] = {};
  const int count = digits < 16 ? digits : 16;
  for (int i = count - 1; i >= 0; --i) {
    digit[i] = static_cast<int>(rest % 10);
    rest /= 10;
  }
  const int width = static_cast<int>(size.x);
  const int x0 = static_cast<int>(pos.x);
  const float y = static_cast<float>(static_cast<int>(pos.y));
  for (int i = 0; i < count; ++i) {
    const int image = digitImages[static_cast<size_t>(digit[i])];
    if (image != 0 && visible) DrawAt({static_cast<float>(i * (width + digitGap) + x0), y}, image);
  }
  return 0;
}

void Kartova_Score::SetDigitImages(const std::string& key) {
  // A repeated key costs no registry lookups.
  if (digitKey == key) return;
  digitKey = key;
  const GraphicsRegistry& registry = SystemContext::Instance().graphics;
  for (size_t d = 0; d < digitImages.size(); ++d) digitImages[d] = registry.Get(key, static_cast<int>(d));
  Show(digitImages[0]);
}
