#pragma once

#include <memory>
#include <vector>

#include "cards/Kartova_ObjDraw_Base.h"
#include "cards/Kartova_ObjDraw_Deco.h"

// How a picture object is drawn: one drawer and the decorations applied around it, in order.
struct DrawChain {
  DrawChain();
  // Runs every decoration's Before, the drawer, then every After; always 0.
  int Draw(Vec2 position, int handle);
  // Replaces the drawer (a sliding card swaps in the sub-pixel one and back).
  void SetDrawer(std::unique_ptr<Kartova_ObjDraw_Base> newDrawer);
  // Appends a decoration; the returned pointer lets the caller remove it later.
  Kartova_ObjDraw_Deco* AddDecoration(std::unique_ptr<Kartova_ObjDraw_Deco> decoration);
  // Unlinks and deletes the decoration (nothing for nullptr or one not in the chain).
  void RemoveDecoration(const Kartova_ObjDraw_Deco* decoration);

  std::unique_ptr<Kartova_ObjDraw_Base> drawer;  // never null
  std::vector<std::unique_ptr<Kartova_ObjDraw_Deco>> decorations;
};
