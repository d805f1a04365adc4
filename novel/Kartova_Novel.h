// Draws a novel engine among the card table's objects (the reward script over the table). The
// engine belongs to whoever embeds it; this only points at it.
#pragma once

#include "cards/Kartova_ObjBase.h"

class NovelEngine;

class Kartova_Novel : public Kartova_ObjBase {
 public:
  // Draws engine, which must outlive this object; nullptr draws nothing.
  explicit Kartova_Novel(const NovelEngine* engine = nullptr) : engine(engine) {}
  // Points at another engine (or none).
  void SetEngine(const NovelEngine* target) { engine = target; }
  // Draws the engine's layers, windows and highlights; -1 when it points at none.
  int Draw() override;

 private:
  const NovelEngine* engine;
};
