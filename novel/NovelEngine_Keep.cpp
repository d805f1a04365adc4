// The engine's page kept for a later run, and taken up again.
#include <algorithm>

#include "novel/NovelCache.h"
#include "novel/NovelEngine.h"
#include "platform/Kit.h"

StoryPage NovelEngine::KeepPage() const {
  StoryPage page;
  if (commands == nullptr) return page;
  size_t start = 0;
  for (size_t i = std::min(pc, commands->size()); i-- > 0;) {
    const Command& c = (*commands)[i];
    if (c.kind == CommandKind::Tag && !c.tokens.empty() && c.tokens[0] == "er") {
      start = i;
      break;
    }
  }
  // Named from the label before it, so a script changed elsewhere still finds the page.
  size_t from = 0;
  for (size_t i = start + 1; i-- > 0;) {
    const Command& c = (*commands)[i];
    if (c.kind == CommandKind::Label && !c.tokens.empty()) {
      page.label = c.tokens[0];
      from = i;
      break;
    }
  }
  page.script = commandsPath;
  page.offset = static_cast<int>(start - from);
  page.flags = flags;
  for (const auto& [id, layer] : layers)
    page.layers.push_back({id, layer->storage, {layer->key[0], layer->key[1], layer->key[2]}, layer->visible,
                           static_cast<int>(layer->x), static_cast<int>(layer->y)});
  for (const auto& [id, window] : windows) page.windows.push_back({id, window->visible});
  page.currentWindow = currentWindow;
  page.rightClickMode = rightClickMode;
  page.rightClickEnabled = rightClickEnabled;
  page.rightClickTarget = rightClickTarget;
  page.rightClickStorage = rightClickStorage;
  page.music = music;
  return page;
}

JumpResult NovelEngine::TakeUp(const StoryPage& page) {
  const JumpResult jumped = Jump(page.label, page.script);
  if (jumped != JumpResult::Done || pc >= end) return jumped;
  pc = std::min(end, pc + static_cast<size_t>(page.offset));
  flags = page.flags;
  layers.clear();
  for (const StoryPage::Layer& kept : page.layers) {
    auto layer = std::make_unique<ImageLayer>();
    if (!kept.storage.empty()) {
      // Loaded in the colour it was first loaded see-through in, as the tag did.
      SetTransColor(kept.key[0], kept.key[1], kept.key[2]);
      const int handle = NovelCache().GetImage(kept.storage);
      SetTransColor(0, 0, 0);
      int w = 0, h = 0;
      if (GetGraphSize(handle, &w, &h) == 0) {
        layer->handle = handle;
        layer->storage = kept.storage;
        std::copy(std::begin(kept.key), std::end(kept.key), layer->key);
        layer->width = static_cast<float>(w);
        layer->height = static_cast<float>(h);
      }
    }
    layer->visible = kept.visible;
    layer->x = static_cast<float>(kept.x);
    layer->y = static_cast<float>(kept.y);
    layers[kept.id] = std::move(layer);
  }
  for (const StoryPage::Window& kept : page.windows)
    if (const auto it = windows.find(kept.id); it != windows.end()) it->second->visible = kept.visible;
  if (windows.count(page.currentWindow) != 0) currentWindow = page.currentWindow;
  rightClickMode = page.rightClickMode;
  rightClickEnabled = page.rightClickEnabled;
  rightClickTarget = page.rightClickTarget;
  rightClickStorage = page.rightClickStorage;
  music = page.music;
  if (!music.empty()) sound.PlayBGM(music);
  return JumpResult::Done;
}
