// The engine's message history, skipping and the marks of read text.
#include "novel/NovelCache.h"
#include "novel/NovelEngine.h"
#include "novel/ReadLog.h"
#include "platform/Kit.h"
#include "system/InputEdges.h"
#include "system/SystemContext.h"

namespace {

constexpr int kMarkX = 656;
constexpr int kMarkY = 12;

}  // namespace

bool NovelEngine::UpdateHistory() {
  if (historyView.IsOpen()) {
    historyView.Update();
    return true;
  }
  if (WheelNotches() <= 0 && !IsKeyPressed(KEY_INPUT_PGUP)) return false;
  historyView.Open(history);
  skipping = false;
  return true;
}

void NovelEngine::UpdateSkip() {
  if (skipMark == 0) {
    skipMark = NovelCache().GetImage("data/graphic/config/skip.png");
    autoMark = NovelCache().GetImage("data/graphic/config/auto.png");
  }
  if (IsKeyPressed(KEY_INPUT_S) || IsKeyPressed(KEY_INPUT_PAD_LB) || IsKeyPressed(KEY_INPUT_PAD_RB))
    skipping = !skipping;
  // A choice on offer waits for the player, skipping or not.
  if (skipping && linksSelectable)
    for (const auto& link : links)
      if (link->hasArea) skipping = false;
  for (auto& [id, window] : windows) window->hurried = skipping;
}

void NovelEngine::NoteText(const std::string& text) {
  history.AddText(text, openLink);
  if (commandsPath.empty()) return;
  ReadLog& read = ReadMarks();
  if (skipping && SystemContext::Instance().settings.skipReadOnly && !read.IsRead(commandsPath, text)) {
    skipping = false;
    for (auto& [id, window] : windows) window->hurried = false;
  }
  read.MarkRead(commandsPath, text);
}

void NovelEngine::DrawReading() const {
  if (skipping) DrawGraph(kMarkX, kMarkY, skipMark, TRUE);
  else if (SystemContext::Instance().settings.autoAdvance) DrawGraph(kMarkX, kMarkY, autoMark, TRUE);
  historyView.Draw();
}
