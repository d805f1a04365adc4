// The engine's picture layers: the "image" tag and drawing everything the engine shows.
#include <algorithm>
#include <string>

#include "novel/NovelCache.h"
#include "novel/NovelEngine.h"
#include "platform/Kit.h"

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// The standing positions: every one puts the picture's bottom edge on the screen's, with x =
// anchor - w * halfWidths / 2 (halving toward zero) for a picture w wide.
struct StandingPosition {
  const char* word;
  int anchor;
  int halfWidths;
};
constexpr StandingPosition kPositions[] = {
    {"left", 0, 0}, {"left_center", 200, 1}, {"center", 400, 1}, {"right_center", 600, 1}, {"right", kScreenWidth, 2},
};

}  // namespace

CommandResult NovelEngine::TagImage(const TagArgs& args) {
  std::unique_ptr<ImageLayer>& slot = layers[args.Number("layer")];
  if (slot == nullptr) slot = std::make_unique<ImageLayer>();
  ImageLayer& layer = *slot;
  const std::string_view storage = args.Word("storage");
  if (!storage.empty()) {
    const auto key = args.Colour("key");
    const auto component = [&key](const size_t i) { return std::clamp(key[i], 0, 255); };
    // The key applies only to a picture loaded now; a cached one keeps the colour it was loaded with.
    SetTransColor(component(0), component(1), component(2));
    const int handle = NovelCache().GetImage(std::string(storage));
    SetTransColor(0, 0, 0);
    int w = 0, h = 0;
    if (GetGraphSize(handle, &w, &h) == 0) {
      layer.handle = handle;
      layer.storage = storage;
      for (size_t i = 0; i < 3; ++i) layer.key[i] = component(i);
      layer.width = static_cast<float>(w);
      layer.height = static_cast<float>(h);
    } else {
      // A picture that cannot be loaded shows nothing, rather than leaving the previous picture up.
      layer.handle = 0;
      layer.storage.clear();
      layer.width = layer.height = 0;
    }
  }
  layer.visible = args.On("view");
  const std::string_view pos = args.Word("pos");
  for (const StandingPosition& p : kPositions) {
    if (pos != p.word) continue;
    const int w = static_cast<int>(layer.width), h = static_cast<int>(layer.height);
    layer.x = static_cast<float>(p.anchor - w * p.halfWidths / 2);
    layer.y = static_cast<float>(kScreenHeight - h);
  }
  return kContinue;
}

void NovelEngine::Draw() const {
  for (const auto& [id, layer] : layers)
    if (layer->visible && layer->handle != 0)
      DrawGraph(static_cast<int>(layer->x), static_cast<int>(layer->y), layer->handle, TRUE);
  for (const auto& [id, window] : windows) window->Draw();
  for (const auto& link : links) link->Draw();
  DrawReading();
}
