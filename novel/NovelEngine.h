// The script player: runs one parsed script a frame at a time and shows it through picture
// layers, message windows and clickable choices, with flags, a right-click action and sound.
// Hosts (the novel scene, the album's replay, the reward phase) embed one by value, create its
// windows, Jump to where the story starts, then call Update and Draw once per frame and watch
// ended.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/PushedFrame.h"
#include "novel/CommandResult.h"
#include "novel/History.h"
#include "novel/HistoryView.h"
#include "novel/ImageLayer.h"
#include "novel/LinkChoice.h"
#include "novel/MessageWindow.h"
#include "novel/QuickMenu.h"
#include "novel/Script.h"
#include "novel/StoryPage.h"
#include "novel/TagArgs.h"
#include "sound/SoundPlayer.h"

struct TagSpec;
enum class TagOp : uint8_t;

// Where a Jump left the runner.
enum class JumpResult {
  Done,       // positioned on the label, or past the last command (the story then ends)
  NotLoaded,  // the script is not loaded yet: try again on a later frame
  NoScript,   // no storage named and no script chosen before: nowhere to jump
};

class NovelEngine {
 public:
  // No script, no windows, layers, choices or flags.
  NovelEngine();
  // Deletes the choices first, then windows (with their text) and layers; stops its sound.
  ~NovelEngine();
  NovelEngine(const NovelEngine&) = delete;
  NovelEngine& operator=(const NovelEngine&) = delete;

  // Message font and white text; window 0 of style 0 shown and window 1 hidden (style 1 for
  // variant 0, style 2 for variant 1, style 0 otherwise); window 0 current.
  void SetupWindows(int variant);
  // Positions the runner on target's label (the first command for an empty target) in storage,
  // or in the current script when storage is empty; a missing file is requested. A label that
  // is not there, or from a running story a script that can no longer load, is reported and
  // puts the runner past the last command, which ends the story on its next frame.
  JumpResult Jump(const std::string& target, const std::string& storage) { return JumpFrom(target, storage, 0); }
  // One frame: window hooks and choices, the right-click action, then commands until one
  // yields or holds. Runs no command while a hook is busy or the windows are hidden.
  void Update();
  // Where the page now shown began, for a writer's reload: the store's path of the script the
  // runner is in and the name of the last label at or before the command it runs (empty when
  // none comes before it, which means the file's first command).
  std::pair<std::string, std::string> PageStart() const;
  // Drops every choice, the windows' text and state, the hidden windows, skipping and the
  // ended mark, and with pictures set, every picture layer too; flags and music stay. The
  // host then sets its windows up again and jumps, as at its start.
  void ClearForRestart(bool pictures);
  // For a start in the middle of a script (a writer's warp): runs, from its first command up to
  // where the runner stands, the tags that set pictures, windows, flags, the right-click action
  // and music, and nothing else, so the page starts as the script, read straight down, would
  // have left them. Text, waits, choices, jumps, conditions and effects are passed over.
  void ApplySettingsBefore();
  // The page now shown, for a later run: it began at the last erase before the command running
  // now, so shown again from there its text comes back whole; with the story's state as it
  // stands. An empty script when the runner stands in none.
  StoryPage KeepPage() const;
  // Shows a kept page again, the windows set up already: positions the runner on its first
  // command and gives the story the kept state (flags, pictures, windows, right click, music);
  // as Jump for a script that is not loaded or a label that is gone.
  JumpResult TakeUp(const StoryPage& page);
  // Layers by ascending id, visible windows by ascending id, then choice highlights.
  void Draw() const;
  // flags[name] = value, inserting or replacing.
  void SetFlag(const std::string& name, int value);
  // flags[name], or -1 when the flag was never set.
  int Flag(const std::string& name) const;
  // The story text shown so far, for the history page.
  const History& MessageHistory() const { return history; }
  // The history page, open or not.
  const HistoryView& HistoryPage() const { return historyView; }
  // Closes the history page when it is open; false when it was not.
  bool CloseHistory();
  // The history page as a frame to push, when it opened since last asked; else nullptr.
  std::unique_ptr<PushedFrame> TakeHistoryFrame();
  // The open history page's frame: its input, then the page; false on the frame it closes.
  bool RunHistoryPage();
  // The history page as it stands.
  void DrawHistoryPage() const { historyView.Draw(); }
  // True while the engine skips through text (the S key toggles it).
  bool Skipping() const { return skipping; }

  bool ended = false;  // set by "end" or by running past the last command; the host resets it
  int fontHandle = 0;
  int textColour = 0;
  std::map<std::string, int> flags;
  std::map<int, std::unique_ptr<MessageWindow>> windows;
  int currentWindow = 0;

 private:
  // The operation that runs a tag of the tag table; what the runner does next.
  CommandResult RunTag(TagOp op, const TagArgs& args);

  // ---- runner (NovelEngine.cpp) ----
  // Jump, asked for by the script command on line of the current file (0: by the host), which
  // a missing label's report names.
  JumpResult JumpFrom(const std::string& target, const std::string& storage, int line);
  // One line on standard error for a script fault: "file:line: what", the file being the one
  // the runner is in and line that of the command it runs (the file alone when line is 0).
  void ReportScriptFault(int line, const std::string& what) const;
  // The faults of a tag about to run: not closed, unknown, or an attribute it cannot read.
  void ReportTagFaults(const Command& command, const TagSpec* tag, const TagArgs* args) const;
  int RunHooks();
  void RunScript();
  CommandResult RunCommand(const Command& command);
  MessageWindow* CurrentWindow() const;

  // ---- tags: text and windows (NovelEngine_Text.cpp) ----
  CommandResult TagNewLine(const TagArgs& args);
  CommandResult TagWait(const TagArgs& args);
  CommandResult TagErase(const TagArgs& args);
  CommandResult TagMessage(const TagArgs& args);
  CommandResult TagCurrent(const TagArgs& args);
  int SelectWindow(const TagArgs& args);

  // ---- tags and drawing: layers (NovelEngine_Layers.cpp) ----
  CommandResult TagImage(const TagArgs& args);

  // ---- choices, jumps, right click (NovelEngine_Links.cpp) ----
  CommandResult TagLink(const TagArgs& args);
  CommandResult TagEndLink(const TagArgs& args);
  CommandResult TagJump(const TagArgs& args);
  CommandResult TagMouseRight(const TagArgs& args);
  // 1 when a choice was clicked (its jump made), else 0; highlights the hovered choices and
  // sounds "select" when the pointer comes onto a choice from outside all of them.
  int SelectLinks();
  // The action bound to cancel, given how busy the hooks are; true when it acted.
  bool RightClickAction(int busy);
  // Hides every visible window, remembering which; or shows exactly those again.
  void HideWindows(bool hide);
  // Deletes every choice and closes the open one; glyphs stop pointing at them first.
  void DeleteLinks();

  // ---- history, skip and read text (NovelEngine_Reading.cpp) ----
  // Opens the history page on the wheel turned up or PageUp; while it is open the story waits
  // (the page is a frame pushed over the scene). True when the page took the frame.
  bool UpdateHistory();
  // The quick menu's frame; true when a button took the frame's click.
  bool UpdateQuickMenu();
  // The window the quick menu's strip sits on.
  MessageWindow* QuickMenuWindow() const;
  // The skip key, and where skipping stops: at a choice on offer or at the end.
  void UpdateSkip();
  // Text the runner is about to show: into the history and the read marks; skipping stops at
  // text not read before when the player asked for that.
  void NoteText(const std::string& text);
  // The skip or auto mark in the corner, then the history page.
  void DrawReading() const;

  // ---- flags, flow and sound (NovelEngine_Flow.cpp) ----
  CommandResult TagFlag(const TagArgs& args);
  CommandResult TagIf(const TagArgs& args);
  CommandResult TagNothing(const TagArgs& args);
  CommandResult TagStop(const TagArgs& args);
  CommandResult TagEnd(const TagArgs& args);
  // What "end" does: the story is over and its music stops.
  void EndStory();
  // Puts the runner past the last command; Done, for Jump.
  JumpResult RunOut();
  CommandResult TagSound(const TagArgs& args);

  const Script* script = nullptr;
  int runningLine = 0;  // the line of the command running now, for reports; 0 between commands
  std::string scriptPath;  // the store's path of script, for reports
  // The command list pc and end index into: that of the script the last successful Jump chose.
  // Kept apart from script, which a failed Jump may change, as the runner goes on with the list
  // it was positioned in.
  const std::vector<Command>* commands = nullptr;
  size_t pc = 0;
  size_t end = 0;
  std::map<int, std::unique_ptr<ImageLayer>> layers;
  std::vector<std::unique_ptr<LinkChoice>> links;
  LinkChoice* openLink = nullptr;
  bool linksSelectable = true;
  bool hoverSoundPlayed = false;
  bool windowsHidden = false;
  std::vector<int> hiddenWindowIds;
  int rightClickMode = 1;  // 0 jump, 1 hide
  bool rightClickEnabled = true;
  std::string rightClickStorage;
  std::string rightClickTarget;
  int rightClickLine = 0;  // where "mouse_right" set the jump, for reports
  SoundPlayer sound;
  std::string music;  // the music the story set playing; "" for none
  History history;
  HistoryView historyView;
  bool historyOpened = false;  // opened, not yet asked for by the scene
  bool skipping = false;
  // The store's path of the script the commands come from, for the read marks.
  std::string commandsPath;
  // The choice clicked this frame, so the history can mark it before the choices go.
  const LinkChoice* takenLink = nullptr;
  int skipMark = 0;  // pictures of the corner marks, loaded on the first Update
  int autoMark = 0;
  QuickMenu quickMenu;
  // When skipping last stopped at text not read before (frame clock), for the line that says
  // so; -1 for never.
  int unreadStopMs = -1;
  int noteFont = 0;
};
