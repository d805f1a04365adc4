#include "novel/NovelEngine.h"

#include <algorithm>
#include <iterator>

#include "novel/ReadMarks.h"
#include "novel/TagTable.h"
#include "platform/FaultReport.h"
#include "platform/Kit.h"
#include "system/FocusRing.h"
#include "system/Input.h"
#include "system/InputEdges.h"
#include "system/SystemContext.h"

NovelEngine::NovelEngine() = default;

NovelEngine::~NovelEngine() {
  // Choices go while the glyphs that point at them still exist, so no window ever reaches a
  // deleted choice when it deletes its text.
  DeleteLinks();
  ReadMarks().Save();
}

void NovelEngine::SetFlag(const std::string& name, const int value) { flags[name] = value; }

int NovelEngine::Flag(const std::string& name) const {
  const auto it = flags.find(name);
  return it == flags.end() ? -1 : it->second;
}

JumpResult NovelEngine::JumpFrom(const std::string& target, const std::string& storage, const int line) {
  // The report names the file the jump is written in, before the jump changes it.
  const std::string from = commandsPath.empty() || line == 0 ? std::string() : commandsPath;
  ScriptStore& store = SystemContext::Instance().scripts;
  if (!storage.empty()) {
    script = store.Find(storage);
    scriptPath = storage;
    if (script == nullptr) {
      store.RequestLoad(storage);
      // From a running story, a script that can never come ends the story where it stands
      // rather than holding it on a jump for good (the request above said why).
      if (commands != nullptr && store.Find(storage) == nullptr && store.LoadingOver()) {
        const std::string what = "no script \"" + storage + "\" to jump to; the story ends here";
        ReportFault(from.empty() ? what : from + ":" + std::to_string(line) + ": " + what);
        return RunOut();
      }
      return JumpResult::NotLoaded;
    }
    scriptPath = storage;
  }
  if (script == nullptr) return JumpResult::NoScript;
  if (!script->loaded) return JumpResult::NotLoaded;
  commands = &script->commands;
  commandsPath = scriptPath;
  end = commands->size();
  const size_t label = script->FindLabel(target);
  // A label that is not there ends the story as a missing script would, instead of starting
  // the file over.
  if (!target.empty() && label == Script::kNoLabel) {
    if (from.empty()) ReportFault(scriptPath + ": no label \"" + target + "\"; the story ends here");
    else ReportFault(from + ":" + std::to_string(line) + ": no label \"" + target + "\" in " + scriptPath + "; the story ends here");
    return RunOut();
  }
  pc = label == Script::kNoLabel ? 0 : label;
  return JumpResult::Done;
}

JumpResult NovelEngine::RunOut() {
  pc = end;
  return JumpResult::Done;
}

void NovelEngine::Update() {
  FocusReadsText();
  if (UpdateHistory()) return;
  if (UpdateQuickMenu()) return;
  UpdateSkip();
  // H, Delete or a pad's Y hides the windows to show the picture, and brings them back.
  if (IsKeyPressed(KEY_INPUT_PAD_Y) || IsKeyPressed(KEY_INPUT_H) || IsKeyPressed(KEY_INPUT_DELETE)) {
    HideWindows(!windowsHidden);
    return;
  }
  const int busy = RunHooks();
  if (rightClickEnabled && IsCancel() && RightClickAction(busy)) return;
  if (busy != 0) return;
  RunScript();
}

int NovelEngine::RunHooks() {
  if (windowsHidden) {
    // The input that brings the windows back does nothing else this frame.
    if (IsConfirm() || IsCancel() || IsSkip()) HideWindows(false);
    return 2;
  }
  int busy = 0;
  for (auto& [id, window] : windows) busy |= window->frameHook(*window);
  if (busy == 0 && linksSelectable && SelectLinks() == 1) {
    linksSelectable = false;
    DeleteLinks();
    busy = 1;
  }
  return busy;
}

void NovelEngine::RunScript() {
  // Past the last command (no "end", an empty file, a jump that could not be made) the story is
  // over once its last text was read, as if it ended with "end".
  if (commands != nullptr && pc >= end && !ended) {
    EndStory();
    return;
  }
  // A jump inside a command replaces commands, pc and end; the advance applies to the new pc.
  while (commands != nullptr && pc < end) {
    const CommandResult result = RunCommand((*commands)[pc]);
    if (result == kHold) return;
    // An "if" with no "endif" after it leaves pc on end: nothing lies beyond it to advance to.
    pc = std::min(pc + 1, end);
    if (result == kYield) return;
  }
}

CommandResult NovelEngine::RunCommand(const Command& command) {
  switch (command.kind) {
    case CommandKind::Tag: {
      const TagSpec* tag = command.tokens.empty() ? nullptr : FindTag(command.tokens[0]);
      if (tag == nullptr) {
        ReportTagFaults(command, nullptr, nullptr);
        return kContinue;
      }
      const TagArgs args(command.tokens, tag->attributes);
      if (command.flaw != CommandFlaw::None || args.Fault() != AttributeFault::None) ReportTagFaults(command, tag, &args);
      runningLine = command.line;
      const CommandResult result = RunTag(tag->op, args);
      runningLine = 0;
      return result;
    }
    case CommandKind::Text: {
      const std::string& text = command.tokens.empty() ? std::string() : command.tokens[0];
      NoteText(text);
      if (MessageWindow* window = CurrentWindow()) window->AddText(text, fontHandle, textColour, openLink);
      return kYield;
    }
    case CommandKind::Label:
      return kContinue;
  }
  return kContinue;
}

MessageWindow* NovelEngine::CurrentWindow() const {
  const auto it = windows.find(currentWindow);
  return it == windows.end() ? nullptr : it->second.get();
}

void NovelEngine::ReportScriptFault(const int line, const std::string& what) const {
  if (line == 0) ReportFault(commandsPath + ": " + what);
  else ReportFault(commandsPath + ":" + std::to_string(line) + ": " + what);
}

void NovelEngine::ReportTagFaults(const Command& command, const TagSpec* tag, const TagArgs* args) const {
  // Only a faulty tag gets here, so a script without mistakes never builds these texts.
  const std::string name = command.tokens.empty() ? std::string() : command.tokens[0];
  const std::string shown = "[" + name + "]";
  if (command.flaw == CommandFlaw::UnclosedTag) ReportScriptFault(command.line, "[" + name + " has no closing ]");
  if (command.flaw == CommandFlaw::UnclosedQuote) ReportScriptFault(command.line, shown + " has a quote that is not closed");
  if (tag == nullptr) {
    ReportScriptFault(command.line, command.tokens.empty() ? "empty tag []; ignored" : "unknown tag " + shown + "; ignored");
    return;
  }
  if (args == nullptr) return;
  const std::string token = command.tokens[args->FaultToken()];
  switch (args->Fault()) {
    case AttributeFault::None:
      break;
    case AttributeFault::Unknown:
      ReportScriptFault(command.line, shown + " has no attribute " + token + "; ignored");
      break;
    case AttributeFault::NoValue:
      ReportScriptFault(command.line, shown + " attribute " + token + " has no value; ignored");
      break;
    case AttributeFault::BadNumber:
      ReportScriptFault(command.line, shown + " " + command.tokens[args->FaultToken() - 1] + "=" + token +
                                          " is not a number; ignored");
      break;
  }
}

std::pair<std::string, std::string> NovelEngine::PageStart() const {
  if (commands == nullptr) return {scriptPath, ""};
  for (size_t i = std::min(pc, commands->size()); i-- > 0;) {
    const Command& c = (*commands)[i];
    if (c.kind == CommandKind::Label && !c.tokens.empty()) return {commandsPath, c.tokens[0]};
  }
  return {commandsPath, ""};
}

void NovelEngine::ClearForRestart(const bool pictures) {
  // Choices go before the windows whose glyphs point at them.
  DeleteLinks();
  linksSelectable = true;
  for (auto& [id, window] : windows) {
    window->ClearText();
    window->queue.clear();
    window->frameHook = &NoHook;
  }
  windowsHidden = false;
  hiddenWindowIds.clear();
  if (pictures) layers.clear();
  skipping = false;
  ended = false;
}

void NovelEngine::ApplySettingsBefore() {
  if (commands == nullptr) return;
  static constexpr std::string_view kSettings[] = {"image", "message", "current", "flag", "mouse_right", "sound"};
  const size_t stop = std::min(pc, commands->size());
  for (size_t i = 0; i < stop; ++i) {
    const Command& c = (*commands)[i];
    if (c.kind != CommandKind::Tag || c.tokens.empty()) continue;
    if (std::find(std::begin(kSettings), std::end(kSettings), c.tokens[0]) == std::end(kSettings)) continue;
    const TagSpec* tag = FindTag(c.tokens[0]);
    const TagArgs args(c.tokens, tag->attributes);
    // Music is a setting; an effect belongs to its moment.
    if (c.tokens[0] == "sound" && args.Word("knd") == "SE") continue;
    RunTag(tag->op, args);
  }
}

CommandResult NovelEngine::RunTag(const TagOp op, const TagArgs& args) {
  using Handler = CommandResult (NovelEngine::*)(const TagArgs&);
  // In the order of TagOp; the tag table names the operation, this table runs it.
  static constexpr Handler kHandlers[] = {
      &NovelEngine::TagNewLine, &NovelEngine::TagWait,    &NovelEngine::TagErase,
      &NovelEngine::TagStop,    &NovelEngine::TagEnd,     &NovelEngine::TagNothing,
      &NovelEngine::TagImage,   &NovelEngine::TagMessage, &NovelEngine::TagCurrent,
      &NovelEngine::TagLink,    &NovelEngine::TagEndLink, &NovelEngine::TagJump,
      &NovelEngine::TagMouseRight, &NovelEngine::TagSound, &NovelEngine::TagFlag,
      &NovelEngine::TagIf,
  };
  static_assert(std::size(kHandlers) == static_cast<size_t>(TagOp::Count), "a handler for each tag operation");
  return (this->*kHandlers[static_cast<size_t>(op)])(args);
}
