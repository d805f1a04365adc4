/*
 * Runs the settings overlay one frame at a time: Update reads mouse, keys and wheel, changes the
 * shared Settings held by SystemContext in place, then draws the result. The rectangles of
 * SettingsLayout serve both the hit tests and the drawing, so a control answers exactly where it
 * is shown. Volume rows go through SetVolume; option rows go through Choose and the kOptionRows
 * table, which is indexed by row number. Both then have the registered sound players apply their
 * volumes again. No copy of the old settings is kept, so closing the screen undoes nothing.
 */
#include "app/Settings_Screen.h"

#include <algorithm>
#include <iterator>

#include "app/SettingsLayout.h"
#include "novel/NovelCache.h"
#include "platform/Kit.h"
#include "system/FrameInput.h"
#include "system/Input.h"
#include "system/InputEdges.h"
#include "system/SystemContext.h"

namespace layout = settingslayout;

namespace {

constexpr int kWheelStep = 5;
constexpr int kHintSize = 15;

Settings& Current() { return SystemContext::Instance().settings; }

// Any row but kMusic gives the effects volume, so pass only the two volume rows; MuteOf works the
// same way.
int& VolumeOf(Settings& s, const int row) { return row == layout::kMusic ? s.musicVolume : s.effectsVolume; }
bool& MuteOf(Settings& s, const int row) { return row == layout::kMusic ? s.musicMute : s.effectsMute; }

// Call this after changing a volume, a mute or the background mute, so that the registered players
// take the new values up.
void ApplyVolumes() {
  for (const SoundPlayer* player : SystemContext::Instance().soundPlayers) player->ApplyVolumes();
}

// The blend mode is global drawing state, so it is put back at the end; otherwise whatever is
// drawn next would come out translucent too. DrawBox leaves out the right and bottom edges, which
// matches Rect::Contains.
void Fill(const layout::Rect r, const unsigned int colour, const int alpha) {
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
  DrawBox(r.x, r.y, r.x + r.w, r.y + r.h, colour, TRUE);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

// How each row of options reads and sets its setting; option i is the enum's value i, or off
// and on for a switch. The volume rows have none.
struct OptionRow {
  // Null for the volume rows, which Chosen checks for before calling.
  int (*get)(const Settings&);
  void (*set)(Settings&, int);
};
// The rows must stand in the order of layout::Row, because the row number is the index. The
// assertion below checks only how many there are, so two swapped rows would still compile and set
// each other's settings.
constexpr OptionRow kOptionRows[] = {
    {nullptr, nullptr},
    {nullptr, nullptr},
    {[](const Settings& s) { return static_cast<int>(s.textSpeed); },
     [](Settings& s, const int i) { s.textSpeed = static_cast<TextSpeed>(i); }},
    {[](const Settings& s) { return s.autoAdvance ? 1 : 0; }, [](Settings& s, const int i) { s.autoAdvance = i == 1; }},
    {[](const Settings& s) { return static_cast<int>(s.autoDelay); },
     [](Settings& s, const int i) { s.autoDelay = static_cast<AutoDelay>(i); }},
    {[](const Settings& s) { return s.skipReadOnly ? 1 : 0; }, [](Settings& s, const int i) { s.skipReadOnly = i == 1; }},
    {[](const Settings& s) { return static_cast<int>(s.rivalSpeed); },
     [](Settings& s, const int i) { s.rivalSpeed = static_cast<RivalSpeed>(i); }},
    {[](const Settings& s) { return s.fullscreen ? 1 : 0; },
     [](Settings& s, const int i) {
       s.fullscreen = i == 1;
       // ChangeWindowMode takes TRUE for a window, hence the reversed value.
       ChangeWindowMode(s.fullscreen ? FALSE : TRUE);
     }},
    {[](const Settings& s) { return s.backgroundMute ? 1 : 0; },
     [](Settings& s, const int i) { s.backgroundMute = i == 1; }},
    {[](const Settings& s) { return static_cast<int>(s.rivalTalk); },
     [](Settings& s, const int i) { s.rivalTalk = static_cast<RivalTalk>(i); }},
};
static_assert(std::size(kOptionRows) == layout::kRowCount, "one way to read and set each row");
// Option i of the speed rows is the enum's value i.
static_assert(layout::kOptionCounts[layout::kTextSpeed] == kTextSpeedCount, "one option for each text speed");
static_assert(layout::kOptionCounts[layout::kRivalSpeed] == kRivalSpeedCount, "one option for each rival speed");
static_assert(layout::kOptionCounts[layout::kAutoDelay] == kAutoDelayCount, "one option for each auto-advance delay");
static_assert(layout::kOptionCounts[layout::kRivalLines] == kRivalTalkCount, "one option for each choice of rivals' lines");

void Outline(const layout::Rect r, const unsigned int colour) { DrawBox(r.x, r.y, r.x + r.w, r.y + r.h, colour, FALSE); }

// The chosen option: lit from within and ringed in gold, its lettering still clear.
void Mark(const layout::Rect r) {
  const unsigned int gold = GetColor(255, 214, 120);
  Fill(r, gold, 60);
  Outline(r, gold);
  // A second ring one pixel further in makes the frame two pixels thick: an 88 by 36 option gets
  // an inner ring of 86 by 34.
  Outline({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, gold);
}

// The leading :: is needed: inside this namespace the plain name finds this function and hides the
// global one.
void OfferFocus(const layout::Rect r, const FocusRing::Kind kind = FocusRing::Kind::Button) {
  ::OfferFocus(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h), 0,
               kind);
}

// Every control, in reading order; a volume is stepped by Left and Right on its number, since
// a click on the track would set it to wherever the ring's centre lies.
void OfferControls() {
  for (const int row : {layout::kMusic, layout::kEffects}) {
    OfferFocus(layout::VolumeNumber(row), FocusRing::Kind::Slider);
    OfferFocus(layout::Mute(row));
  }
  // The volume rows have an option count of 0, so the inner loop passes over them.
  for (int row = 0; row < layout::kRowCount; ++row)
    for (int i = 0; i < layout::kOptionCounts[row]; ++i) OfferFocus(layout::Option(row, i));
  OfferFocus(layout::kClose);
}

}  // namespace

// The hint line is 20 high and starts 24 above the panel's foot, at 546, so it ends at 566, four
// pixels inside the panel.
Settings_Screen::Settings_Screen()
    : hint(Hint::kSettingsClose, {layout::kPanel.x, layout::kPanel.y + layout::kPanel.h - 24, layout::kPanel.w, 20},
           HintLine::Align::Centre, {232, 218, 186}) {
  picture = NovelCache().GetImage("data/graphic/config/settings.png");
  font = NovelCache().GetFont({"ＭＳ ゴシック", 20, -1, DX_FONTTYPE_ANTIALIASING});
  hint.UseFont(NovelCache().GetFont({"ＭＳ ゴシック", kHintSize, -1, DX_FONTTYPE_ANTIALIASING}));
}

int Settings_Screen::Update() {
  const auto [fx, fy] = MousePosition();
  const int mx = static_cast<int>(fx), my = static_cast<int>(fy);
  // Read back from the window every frame, so the row shows the mode really in force even if
  // something else changed it.
  Current().fullscreen = GetWindowModeFlag() == FALSE;
  // The input that opened the screen must not close it again.
  const bool closing = !firstFrame && (IsCancel() || IsKeyPressed(KEY_INPUT_F1) || IsMiddleReleased() ||
                                       (IsConfirm() && layout::kClose.Contains(mx, my)));
  firstFrame = false;
  // Leaving here skips the clicks, the wheel and the drawing, so the closing frame changes no
  // volume or option.
  if (closing) return 1;
  OfferControls();
  Click(mx, my, (CurrentInput().mouse.released & MOUSE_INPUT_LEFT) != 0);
  // Each notch is worth kWheelStep: three notches up from 90 ask for 105, which SetVolume cuts to
  // the maximum. The wheel counts only over a track or its number.
  if (const int notches = WheelNotches(); notches != 0)
    for (const int row : {layout::kMusic, layout::kEffects})
      if (layout::Track(row).Contains(mx, my) || layout::VolumeNumber(row).Contains(mx, my))
        SetVolume(row, VolumeOf(Current(), row) + notches * kWheelStep);
  // Drawn after the input is handled, so a change shows in the same frame.
  Draw(mx, my);
  return 0;
}

// Sliders follow the button while it is held, but switches and options act only on release; acting
// while held would flip a mute again every frame.
void Settings_Screen::Click(const int mx, const int my, const bool released) {
  const bool held = (CurrentInput().mouse.buttons & MOUSE_INPUT_LEFT) != 0;
  // No drag is remembered: the knob follows whenever the button is down inside the grip and keeps
  // its last value once the pointer leaves. The grips are 38 high, the same as a row, so the two
  // meet at y 146 without overlapping.
  for (const int row : {layout::kMusic, layout::kEffects}) {
    const layout::Rect track = layout::Track(row);
    // A little slack around the thin track, so the knob is easy to catch and to pull to 0 or 100.
    const layout::Rect grip{track.x - 10, track.y - 12, track.w + 20, track.h + 24};
    // The track starts at x 328 and is 220 wide, so with a maximum of 100 a pointer at 438 gives
    // 110 * 100 / 220 = 50. The track's last pixel, 547, gives only 99; the slack beyond it gives
    // 100 or more and the slack on the left gives 0 or less, which SetVolume clamps.
    if ((held || released) && grip.Contains(mx, my))
      SetVolume(row, (mx - track.x) * Settings::kMaxVolume / track.w);
    if (released && layout::Mute(row).Contains(mx, my)) {
      MuteOf(Current(), row) = !MuteOf(Current(), row);
      ApplyVolumes();
      sound.PlaySE("select", 0);
    }
  }
  if (!released) return;
  // Options are 88 wide and 96 apart, so a click in the gap of 8 between them chooses nothing.
  for (int row = 0; row < layout::kRowCount; ++row)
    for (int i = 0; i < layout::kOptionCounts[row]; ++i)
      if (layout::Option(row, i).Contains(mx, my)) Choose(row, i);
}

// Takes values outside the range and clamps them. An unchanged volume returns early, so holding
// the knob still does not apply the volumes again every frame.
void Settings_Screen::SetVolume(const int row, const int volume) {
  int& v = VolumeOf(Current(), row);
  const int clamped = std::clamp(volume, 0, Settings::kMaxVolume);
  if (clamped == v) return;
  v = clamped;
  ApplyVolumes();
}

// The row must be one with options, since set is called without a null check; Click keeps to this
// by looping over the option counts.
void Settings_Screen::Choose(const int row, const int option) {
  kOptionRows[row].set(Current(), option);
  ApplyVolumes();  // the background's silence may have changed
  sound.PlaySE("select", 0);
}

// Gives -1 for a volume row, which equals no option index.
int Settings_Screen::Chosen(const int row) const {
  return kOptionRows[row].get == nullptr ? -1 : kOptionRows[row].get(Current());
}

// Paints from back to front: the dimmed scene, the panel's picture, then only what can change,
// namely knobs, numbers, marks and the light under the pointer.
void Settings_Screen::Draw(const int mx, const int my) const {
  const unsigned int brass = GetColor(214, 170, 78);
  const unsigned int ivory = GetColor(246, 238, 218);
  const unsigned int night = GetColor(12, 14, 30);
  // The scene underneath goes dim, so the screen reads as being over it.
  Fill({0, 0, 800, 600}, night, 150);
  DrawGraph(0, 0, picture, TRUE);
  for (const int row : {layout::kMusic, layout::kEffects}) {
    const layout::Rect track = layout::Track(row);
    const int volume = VolumeOf(Current(), row);
    const bool muted = MuteOf(Current(), row);
    // The filled length in pixels: half the maximum volume fills 110 of the track's 220.
    const int filled = track.w * volume / Settings::kMaxVolume;
    Fill(track, night, 220);
    Fill({track.x, track.y, filled, track.h}, muted ? GetColor(120, 110, 100) : brass, 230);
    Outline(track, GetColor(132, 96, 38));
    // The knob is 9 pixels wide, centred on the end of the filled part, and stands out 6 pixels
    // above and below the track.
    DrawBox(track.x + filled - 4, track.y - 6, track.x + filled + 5, track.y + track.h + 6, ivory, TRUE);
    const layout::Rect number = layout::VolumeNumber(row);
    // Padding to three places keeps the last digit still as the volume goes from 5 to 100, as the
    // font has a fixed pitch.
    DrawFormatStringToHandle(number.x + 4, number.y + 7, muted ? GetColor(150, 140, 130) : ivory, font, "%3d", volume);
    const layout::Rect mute = layout::Mute(row);
    if (muted) Mark(mute);
    if (mute.Contains(mx, my)) Fill(mute, ivory, 40);
  }
  for (int row = 0; row < layout::kRowCount; ++row)
    for (int i = 0; i < layout::kOptionCounts[row]; ++i) {
      const layout::Rect r = layout::Option(row, i);
      if (i == Chosen(row)) Mark(r);
      if (r.Contains(mx, my)) Fill(r, ivory, 40);
    }
  if (layout::kClose.Contains(mx, my)) Fill(layout::kClose, ivory, 40);
  hint.Draw();
}
