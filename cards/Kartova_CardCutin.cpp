/*
 * Paints the cut-in from back to front: while layersOn is set, layer 1 dimmed, layer 0 and the
 * prompt, then the card's own picture over them all. Clearing layersOn leaves just that picture.
 */
#include "cards/Kartova_CardCutin.h"

#include "cards/Kartova_ObjDraw_Deco_Trans.h"
#include "system/SystemContext.h"

Kartova_CardCutin::Kartova_CardCutin(const int cardId)
    : cutinHandle(SystemContext::Instance().graphics.Get("cg_cic", cardId)),
      layer0Handle(SystemContext::Instance().graphics.Get("cg_cil", 0)),
      layer1Handle(SystemContext::Instance().graphics.Get("cg_cil", 1)) {
  dimmed.AddDecoration(std::make_unique<Kartova_ObjDraw_Deco_Trans>(180, 180, 0));
}

int Kartova_CardCutin::Draw() {
  if (layersOn) {
    if (visible && layer1Handle != 0) dimmed.Draw(pos, layer1Handle);
    DrawAt(pos, layer0Handle);
    prompt.Draw();
  }
  DrawAt(pos, cutinHandle);
  return 0;
}
