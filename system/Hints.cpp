#include "system/Hints.h"

#include "platform/Kit.h"

namespace {

// Each hint's words, by device: mouse, keyboard, pad.
struct HintWords {
  const char* byDevice[3];
};
constexpr HintWords kHints[static_cast<int>(Hint::kCount)] = {
    {{"", "Ｅで終了", "Ｙで終了"}},
    {{"錬金釜：変えるしずくをクリック（変えないなら左下）", "錬金釜：変えるしずくを矢印とEnterで（変えないならＥ）",
      "錬金釜：変えるしずくを十字キーとＡで（変えないならＹ）"}},
    {{"クリックで次へ", "Enterで次へ", "Ａボタンで次へ"}},
    {{"Ｌ・右クリックでも閉じる", "Ｌ・Escでも閉じる", "Ｘ・Ｂでも閉じる"}},
};

}  // namespace

const char* HintText(const Hint hint) {
  const int device = GetLastInputDevice();
  const int k = static_cast<int>(hint);
  if (k < 0 || k >= static_cast<int>(Hint::kCount) || device < 0 || device > 2) return "";
  return kHints[k].byDevice[device];
}
