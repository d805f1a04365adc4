// The engine's message history, skipping and the marks of read text.
#include "novel/HistoryFrame.h"
#include "novel/NovelCache.h"
#include "novel/NovelEngine.h"
#include "novel/NovelFont.h"
#include "novel/ReadMarks.h"
#include "platform/Kit.h"
#include "system/Input.h"
#include "system/InputEdges.h"
#include "system/SystemContext.h"

namespace {

constexpr int kMarkX = 656;
constexpr int kMarkY = 12;
// The line saying that skipping stopped at unread text: left of the marks, above every message
// window's top edge, for a few seconds.
constexpr int kNoteX1 = 416, kNoteY1 = 14, kNoteX2 = 648, kNoteY2 = 40;
constexpr int kNoteMs = 3000;
constexpr int kNoteFontSize = 15;

}  // namespace

bool NovelEngine::UpdateHistory() {
  // The open page reads its input as a frame of its own; the story waits under it.
  if (historyView.IsOpen()) return true;
  if (WheelNotches() <= 0 && !IsKeyPressed(KEY_INPUT_PGUP)) return false;
  historyView.Open(history);
  historyOpened = true;
  skipping = false;
  return true;
}

std::unique_ptr<PushedFrame> NovelEngine::TakeHistoryFrame() {
  const bool opened = historyOpened && historyView.IsOpen();
  historyOpened = false;
  return opened ? std::make_unique<HistoryFrame>(*this) : nullptr;
}

bool NovelEngine::RunHistoryPage() {
  if (!historyView.IsOpen() || !historyView.Update()) return false;
  historyView.Draw();
  return true;
}

bool NovelEngine::CloseHistory() {
  if (!historyView.IsOpen()) return false;
  historyView.Close();
  return true;
}

MessageWindow* NovelEngine::QuickMenuWindow() const {
  // One strip for the story, on the window its text is read in: the lowest one shown (a list of
  // choices above it is not where the player reads). With none shown, the current one.
  MessageWindow* lowest = nullptr;
  for (const auto& [id, window] : windows)
    if (window->visible && (lowest == nullptr || window->y + window->height > lowest->y + lowest->height))
      lowest = window.get();
  return lowest != nullptr ? lowest : CurrentWindow();
}

bool NovelEngine::UpdateQuickMenu() {
  SystemContext& context = SystemContext::Instance();
  Settings& settings = context.settings;
  // A key does what its button does.
  if (IsKeyPressed(KEY_INPUT_A)) settings.autoAdvance = !settings.autoAdvance;
  // Enter advances the text wherever the cursor rests: only the mouse presses a button.
  if (IsKeyRepeated(KEY_INPUT_RETURN)) return false;
  switch (quickMenu.Update(windowsHidden ? nullptr : QuickMenuWindow())) {
    case QuickMenu::Action::kNone:
      return false;
    case QuickMenu::Action::kHistory:
      historyView.Open(history);
      historyOpened = true;
      skipping = false;
      break;
    case QuickMenu::Action::kSkip:
      skipping = !skipping;
      break;
    case QuickMenu::Action::kAuto:
      settings.autoAdvance = !settings.autoAdvance;
      break;
    case QuickMenu::Action::kSettings:
      context.settingsRequested = true;
      break;
  }
  return true;
}

void NovelEngine::UpdateSkip() {
  if (skipMark == 0) {
    skipMark = NovelCache().GetImage("data/graphic/config/skip.png");
    autoMark = NovelCache().GetImage("data/graphic/config/auto.png");
    noteFont = NovelCache().GetFont({NovelFont().face, kNoteFontSize, -1, DX_FONTTYPE_ANTIALIASING});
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
    unreadStopMs = NowMs();
    for (auto& [id, window] : windows) window->hurried = false;
  }
  read.MarkRead(commandsPath, text);
}

void NovelEngine::DrawReading() const {
  const bool autoAdvance = SystemContext::Instance().settings.autoAdvance;
  if (skipping) DrawGraph(kMarkX, kMarkY, skipMark, TRUE);
  else if (autoAdvance) DrawGraph(kMarkX, kMarkY, autoMark, TRUE);
  if (!windowsHidden && !historyView.IsOpen()) quickMenu.Draw(QuickMenuWindow(), skipping, autoAdvance);
  // Without a word, a skip that stops on a first read looks like a key that does nothing.
  if (unreadStopMs >= 0 && NowMs() - unreadStopMs < kNoteMs) {
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 190);
    DrawBox(kNoteX1, kNoteY1, kNoteX2, kNoteY2, GetColor(12, 14, 30), TRUE);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawFormatStringToHandle(kNoteX1 + 10, kNoteY1 + 5, GetColor(255, 230, 160), noteFont, "%s", "未読の文章はスキップしません");
  }
}
