/*
 * Looks a hint up in a constant table, the row by the enum's value and the column by the last
 * device's number. The pointer returned leads to a string literal, so a caller may keep it and
 * compare it later.
 */
#include "system/Hints.h"

#include "platform/Kit.h"

namespace {

// Each hint's words, by device: mouse, keyboard, pad.
struct HintWords {
  const char* byDevice[3];
};
// Only the order of the rows ties them to Hint's enumerators.
constexpr HintWords kHints[static_cast<int>(Hint::kCount)] = {
    {{"", "Ｅで終了", "Ｙで終了"}},
    {{"錬金釜：変えるしずくをクリック（変えないなら左下）", "錬金釜：変えるしずくを矢印とEnterで（変えないならＥ）",
      "錬金釜：変えるしずくを十字キーとＡで（変えないならＹ）"}},
    {{"クリックで次へ", "Enterで次へ", "Ａボタンで次へ"}},
    {{"Ｌ・右クリックでも閉じる", "Ｌ・Escでも閉じる", "Ｘ・Ｂでも閉じる"}},
    {{"顔をクリックで選択（3人まで）　もう一度クリックか右クリックで取り消し",
      "矢印で顔を選び Enterで選択（3人まで）　もう一度EnterかBackSpaceで取り消し",
      "十字キーで顔を選び Ａで選択（3人まで）　もう一度ＡかＢで取り消し"}},
    {{"右の顔をクリック", "矢印で右の顔を選び Enterで決定", "十字キーで右の顔を選び Ａで決定"}},
    {{"右クリックでタイトルへ戻る", "BackSpaceでタイトルへ戻る", "Ｂでタイトルへ戻る"}},
    {{"右クリック・Esc・F1・ホイールボタンでも閉じます", "Esc・F1・BackSpaceでも閉じます", "Ｂ・STARTでも閉じます"}},
    {{"ホイールで読み返し　下へ回しきるか右クリックで戻ります", "PageUp・PageDownで読み返し　Esc・BackSpaceで戻ります",
      "Ｌ・Ｒボタンで読み返し　Ｂで戻ります"}},
};

}  // namespace

const char* HintText(const Hint hint) {
  const int device = GetLastInputDevice();
  const int k = static_cast<int>(hint);
  // kCount itself falls here too, having no row.
  if (k < 0 || k >= static_cast<int>(Hint::kCount) || device < 0 || device > 2) return "";
  return kHints[k].byDevice[device];
}
