// The engine's message windows: set-up and the text tags.
#include "novel/NovelCache.h"
#include "novel/NovelEngine.h"
#include "novel/NovelFont.h"
#include "platform/Kit.h"

void NovelEngine::SetupWindows(const int variant) {
  fontHandle = NovelCache().GetFont(NovelFont());
  textColour = static_cast<int>(GetColor(255, 255, 255));
  const int second = variant == 0 ? 1 : variant == 1 ? 2 : 0;
  // Replacing a window deletes its text, which takes its areas out of any open choice first.
  windows[0] = std::make_unique<MessageWindow>(0);
  windows[1] = std::make_unique<MessageWindow>(second);
  windows[1]->visible = false;
  currentWindow = 0;
}

CommandResult NovelEngine::TagNewLine(const TagArgs& /*args*/) {
  if (MessageWindow* window = CurrentWindow()) window->NewLine();
  history.EndLine();
  return kContinue;
}

CommandResult NovelEngine::TagWait(const TagArgs& /*args*/) {
  if (MessageWindow* window = CurrentWindow()) {
    window->frameHook = &WaitClick;
    window->waitStartMs = -1;
  }
  return kYield;
}

CommandResult NovelEngine::TagErase(const TagArgs& /*args*/) {
  if (MessageWindow* window = CurrentWindow()) window->ClearText();
  history.EndEntry();
  return kContinue;
}

int NovelEngine::SelectWindow(const TagArgs& args) {
  const int id = args.Number("layer");
  if (id != currentWindow && windows.count(id) != 0) currentWindow = id;
  return id;
}

CommandResult NovelEngine::TagMessage(const TagArgs& args) {
  SelectWindow(args);
  if (MessageWindow* window = CurrentWindow()) window->visible = args.On("view");
  return kContinue;
}

CommandResult NovelEngine::TagCurrent(const TagArgs& args) {
  const auto it = windows.find(SelectWindow(args));
  if (it != windows.end()) it->second->visible = args.On("view");
  return kContinue;
}
