#include "cards/Kartova_ObjDraw_Deco_Trans.h"

#include "platform/Kit.h"
#include "system/Input.h"

Kartova_ObjDraw_Deco_Trans::Kartova_ObjDraw_Deco_Trans(const double startAlpha, const double target, const double perMs)
    : alpha(startAlpha), targetAlpha(target), fadePerMs(perMs) {}

Kartova_ObjDraw_Deco_Trans::~Kartova_ObjDraw_Deco_Trans() { SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0); }

int Kartova_ObjDraw_Deco_Trans::Before(Vec2& /*position*/, int& /*handle*/) {
  if (targetAlpha < alpha) {
    // The timer starts on the first frame, so that frame draws at the starting alpha.
    if (lastMs == 0) lastMs = NowMs();
    alpha -= (NowMs() - lastMs) * fadePerMs;
    lastMs = NowMs();
    if (alpha < static_cast<int>(targetAlpha)) alpha = targetAlpha;
    WakeWithin(0);
  }
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, static_cast<int>(alpha));
  return 0;
}

bool Kartova_ObjDraw_Deco_Trans::After() {
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  return false;  // a fade stays until its owner removes it
}
