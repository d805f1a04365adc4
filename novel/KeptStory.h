// A story page quit before the story's end, kept in the player's data folder as "story.txt" so
// that the next start can show it again: a small versioned text (first line "velmora-story 1")
// of the page's place and the story's state (StoryPage), one fact a line.
#pragma once

#include <string>

#include "novel/StoryPage.h"

class ScriptStore;

class KeptStory {
 public:
  // Far above any kept page; a larger file is set aside unread.
  static constexpr size_t kMostBytes = 64 * 1024;
  static constexpr const char* kHeader = "velmora-story 1";

  // "story.txt" in the player's data folder; "" when there is no such folder.
  static std::string DefaultPath();
  // The file's name once set aside: the damaged file is kept for the curious, never read again.
  static std::string SetAsidePath(const std::string& path);

  // The page as the file's text.
  static std::string Write(const StoryPage& page);
  // Reads text into out; "" when it is a page, else in a few words what is wrong with it.
  static std::string Read(const std::string& text, StoryPage& out);
  // Writes page to path; false, said on standard error, when it could not be written.
  static bool Save(const std::string& path, const StoryPage& page);
  // Reads the kept page at path into out, its place checked against the scripts of store. Nothing
  // kept: false with why empty. A file that is no page this game can show is renamed to
  // SetAsidePath, and why says in one line what was wrong (said on standard error too, and told
  // the player on screen); false.
  static bool Load(const std::string& path, const ScriptStore& store, StoryPage& out, std::string& why);
  // Removes the kept page: it was taken up.
  static void Remove(const std::string& path);
};
