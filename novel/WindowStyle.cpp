/*
 * Keeps the window styles in a constant table; the reference handed out points into it and stays
 * valid for the whole run.
 */
#include "novel/WindowStyle.h"

#include <iterator>

namespace {

constexpr WindowStyle kStyles[] = {
    {10, 400, 780, 193, 10, 12, 3, "data/graphic/NOVEL/frame000", 153},
    {149, 62, 510, 290, 10, 12, 8, "data/graphic/NOVEL/frame001", 153},
    {225, 160, 350, 155, 15, 15, 10, "data/graphic/NOVEL/frame002", 153},
};

}  // namespace

const WindowStyle& GetWindowStyle(const int style) {
  return style >= 0 && style < static_cast<int>(std::size(kStyles)) ? kStyles[style] : kStyles[0];
}
