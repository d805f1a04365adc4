#pragma once

#include "album/AlbumBook.h"
#include "app/SceneBase.h"

// The album: gallery pages of unlocked pictures and replay pages of unlocked scenes; right
// click or BackSpace on a page goes back to the title.
class Scene_Album : public SceneBase {
 public:
  int Update() override { return (this->*step)(); }
  SceneId NextScene() const override { return SceneId::Title; }
  void Finish() override {}
  // The history page of a replay being played.
  std::unique_ptr<PushedFrame> TakeFrameToPush() override {
    return book.Current() != nullptr ? book.Current()->TakeFrameToPush() : nullptr;
  }

  AlbumBook book;

 private:
  int Open();
  int Run();
  int (Scene_Album::*step)() = &Scene_Album::Open;
};
