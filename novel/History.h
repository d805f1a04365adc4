// The message history: the last lines of story text the engine has shown, choices among them
// marked by whether they were taken, for the player to read again.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

class LinkChoice;

class History {
 public:
  static constexpr size_t kMaxLines = 200;

  enum class Kind { Text, Choice, ChoiceTaken, ChoiceNotTaken };
  struct Line {
    std::string text;  // Shift-JIS
    Kind kind = Kind::Text;
    // While the choice is on offer, the choice the line is the text of; cleared when the
    // choices go, so it never points at a deleted one.
    const LinkChoice* link = nullptr;
    bool startsEntry = false;  // the first line of a page of text or of a set of choices
  };

  // Adds shown text to the open line; an LF starts a new line and a choice's text goes on a line
  // of its own.
  void AddText(const std::string& text, const LinkChoice* link);
  // Ends the open line: the next text starts a new one.
  void EndLine();
  // Ends the page of text (the window was cleared): the next text starts a new entry.
  void EndEntry();
  // The choices on offer went: the one taken (none for a jump that took none) and the others
  // are marked so.
  void CloseChoices(const LinkChoice* taken);

  const std::deque<Line>& Lines() const { return lines; }

 private:
  Line& OpenLine(const LinkChoice* link);

  std::deque<Line> lines;
  bool lineOpen = false;
  bool entryEnded = true;  // the next line opened starts an entry
};
