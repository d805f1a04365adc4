/*
 * Works as a small step chain, one Update per step, with Wait as an idle frame.
 */
#include "match/Kartova_Observer_Ini.h"

int Kartova_Observer_Ini::PlaceBanner() {
  board->phaseBanner.pos = {0, 570};
  board->sound.PlayBGM("bgm_0");
  step = &Kartova_Observer_Ini::Wait;
  return 0;
}

int Kartova_Observer_Ini::Wait() {
  step = &Kartova_Observer_Ini::Done;
  return 0;
}
