#include <filesystem>

#include "ScriptCheck.h"

namespace {

// The scripts the game itself starts: the two stories, the reward after a match and the
// album's two replays.
constexpr const char* kRequired[] = {"prolouge.txt", "explain.txt", "reward.txt", "memory_01.txt", "memory_02.txt"};

}  // namespace

void CheckRequired(const ScriptFolder& folder, Findings& out) {
  for (const char* name : kRequired) {
    if (folder.FindStorage(std::string("data/script/") + name) != nullptr) continue;
    const std::filesystem::path path = folder.folder / name;
    std::error_code error;
    const bool isFolder = std::filesystem::is_directory(path, error);
    // Named as the folder's other files are (as the user gave the folder), else from here.
    const std::filesystem::path shown = folder.files.empty()
                                            ? std::filesystem::proximate(path, error)
                                            : std::filesystem::path(folder.files.front().shown).parent_path() / name;
    out.push_back({shown.string(), 1,
                   isFolder ? "a folder stands where the game reads this script"
                            : "missing: the game plays this script"});
  }
}
