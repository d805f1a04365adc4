/*
 * Passes the table's draw call on to a borrowed engine.
 */
#include "novel/Kartova_Novel.h"

#include "novel/NovelEngine.h"

int Kartova_Novel::Draw() {
  if (engine == nullptr) return -1;
  engine->Draw();
  return 0;
}
