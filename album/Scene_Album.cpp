#include "album/Scene_Album.h"

int Scene_Album::Open() {
  book.Open();
  step = &Scene_Album::Run;
  return 0;  // nothing drawn on the first frame
}

int Scene_Album::Run() {
  if (book.Update() == 1) return 1;
  book.Current()->Draw();
  return 0;
}
