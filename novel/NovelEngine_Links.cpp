// The engine's choices, jumps and right-click action.
#include <string>

#include "novel/NovelEngine.h"
#include "platform/FaultReport.h"
#include "system/Input.h"

CommandResult NovelEngine::TagLink(const TagArgs& args) {
  const std::string_view target = args.Word("target");
  if (target.empty()) return kContinue;
  links.push_back(std::make_unique<LinkChoice>(std::string(target), std::string(args.Word("storage"))));
  openLink = links.back().get();
  openLink->line = runningLine;
  linksSelectable = true;
  TraceLine("story choice " + std::to_string(links.size()) + ": to " + std::string(target));
  return kContinue;
}

CommandResult NovelEngine::TagEndLink(const TagArgs& /*args*/) {
  linksSelectable = true;
  openLink = nullptr;
  return kContinue;
}

CommandResult NovelEngine::TagJump(const TagArgs& args) {
  switch (JumpFrom(std::string(args.Word("target")), std::string(args.Word("storage")), runningLine)) {
    case JumpResult::Done:
      return kYield;  // the runner's advance steps past the label found
    case JumpResult::NotLoaded:
      return kHold;  // the jump is made again next frame
    case JumpResult::NoScript:
      break;
  }
  return kContinue;
}

CommandResult NovelEngine::TagMouseRight(const TagArgs& args) {
  const std::string_view val = args.Word("val");
  if (val == "jump") {
    rightClickEnabled = args.On("flag");
    rightClickMode = 0;
    rightClickTarget = args.Word("target");
    rightClickStorage = args.Word("storage");
    rightClickLine = runningLine;
  } else if (val == "hide") {
    rightClickMode = 1;
    rightClickEnabled = args.On("flag");
  }
  return kContinue;
}

int NovelEngine::SelectLinks() {
  const auto [fx, fy] = MousePosition();
  const int mx = static_cast<int>(fx), my = static_cast<int>(fy);
  bool anyHovered = false;
  for (const auto& link : links) {
    link->OfferFocus();
    if (!link->Hit(mx, my)) {
      if (link->hasArea) link->Leave();
      continue;
    }
    if (IsConfirm()) {
      takenLink = link.get();
      // Whether the jump could be made is not looked at: the choices go either way.
      JumpFrom(link->target, link->storage, link->line);
      return 1;
    }
    if (link->hasArea) link->Hover(NowMs());
    anyHovered = true;
    // Once per arrival from outside every choice; moving from one choice to the next is silent.
    if (!hoverSoundPlayed) {
      sound.PlaySE("select", 0);
      hoverSoundPlayed = true;
    }
  }
  if (!anyHovered) hoverSoundPlayed = false;
  return 0;
}

bool NovelEngine::RightClickAction(const int busy) {
  if (rightClickMode == 1) {
    if (busy == 2) return false;
    HideWindows(true);
    return true;
  }
  if (rightClickMode == 0) {
    // A jump never cuts into a text wait or reveal.
    if (busy != 0) return false;
    JumpFrom(rightClickTarget, rightClickStorage, rightClickLine);
    DeleteLinks();
    return true;
  }
  return false;
}

void NovelEngine::HideWindows(const bool hide) {
  if (hide) {
    windowsHidden = true;
    hiddenWindowIds.clear();
    for (auto& [id, window] : windows) {
      if (!window->visible) continue;
      window->visible = false;
      hiddenWindowIds.push_back(id);
    }
    return;
  }
  windowsHidden = false;
  for (const int id : hiddenWindowIds)
    if (const auto it = windows.find(id); it != windows.end()) it->second->visible = true;
  hiddenWindowIds.clear();
}

void NovelEngine::DeleteLinks() {
  for (auto& [id, window] : windows) {
    for (const auto& line : window->lines)
      for (const auto& glyph : line->glyphs) glyph->link = nullptr;
    for (const auto& glyph : window->queue) glyph->link = nullptr;
  }
  history.CloseChoices(takenLink);
  takenLink = nullptr;
  links.clear();
  openLink = nullptr;
}
