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
    const std::string storage = std::string("data/script/") + name;
    std::error_code error;
    const bool isFolder = std::filesystem::is_directory(folder.data->Resolve(storage), error);
    // Named as the folder's other files are (as the user gave the folder), else as the reader
    // names it.
    const std::filesystem::path shown = folder.files.empty()
                                            ? std::filesystem::path(folder.Shown(storage))
                                            : std::filesystem::path(folder.files.front().shown).parent_path() / name;
    out.push_back({shown.string(), 1,
                   isFolder ? "a folder stands where the game reads this script"
                            : "missing: the game plays this script"});
  }
}
