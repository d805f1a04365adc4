// Where the player's file lies.
#include "platform/KitSavePlace.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Kit.h"
#include "platform/KitData.h"

#ifndef VELMORA_SOURCE_DIR
#define VELMORA_SOURCE_DIR ""
#endif

namespace kit {

SavePlace ChooseSavePlace(const SavePlaceFacts& facts) {
  if (facts.fileInWorkDir || facts.dataInWorkDir) return SavePlace::WorkDir;
  if (facts.workDirIsSource && !facts.installed) return SavePlace::WorkDir;
  return facts.userDataDir ? SavePlace::UserDataDir : SavePlace::WorkDir;
}

}  // namespace kit

std::string PlayerFilePath(const char* name) {
  const std::filesystem::path file(name);
  if (file.has_parent_path()) return name;
  std::error_code error;
  kit::SavePlaceFacts facts;
  facts.fileInWorkDir = std::filesystem::exists(file, error);
  // Only a folder that holds the game's own data counts: a stray data/ is someone else's.
  const gamedata::DataPlace place = kit::WhereDataLies();
  facts.dataInWorkDir = place == gamedata::DataPlace::WorkDir ||
                        (place == gamedata::DataPlace::Named &&
                         std::filesystem::equivalent(kit::DataFolder().empty() ? "." : kit::DataFolder(), ".", error));
  facts.workDirIsSource = VELMORA_SOURCE_DIR[0] != '\0' &&
                          std::filesystem::equivalent(".", VELMORA_SOURCE_DIR, error);
  facts.installed = place == gamedata::DataPlace::Installed;
  // The player's folder is asked for only when the rule would use it, since asking makes it.
  facts.userDataDir = true;
  if (kit::ChooseSavePlace(facts) == kit::SavePlace::WorkDir) return name;
  const std::string folder = UserDataDir();
  facts.userDataDir = !folder.empty();
  if (kit::ChooseSavePlace(facts) == kit::SavePlace::WorkDir) return name;
  return (std::filesystem::path(folder) / file).string();
}
