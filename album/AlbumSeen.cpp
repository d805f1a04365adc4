/*
 * Holds one mark per reward flag and copies the marks to and from a short text file. Load starts
 * from all unseen and remembers a refusal, after which Save writes nothing until another Load
 * clears it. Seen and MarkSeen check the range, so flag -1 is simply never seen.
 */
#include "album/AlbumSeen.h"

#include "platform/Kit.h"
#include "save/PlayerFile.h"

namespace {
constexpr size_t kMostBytes = 64;
}  // namespace

std::string AlbumSeen::DefaultPath() {
  const std::string folder = UserDataDir();
  return folder.empty() ? "" : folder + "/album-seen.txt";
}

void AlbumSeen::Load(const std::string& path) {
  seen.fill(false);
  refused = false;
  std::string text;
  if (path.empty()) return;
  const PlayerFileRead read = ReadPlayerFile(path, kMostBytes, text);
  refused = read == PlayerFileRead::Refused;
  if (read != PlayerFileRead::Read) return;
  // A shorter text leaves the remaining flags unseen.
  for (size_t i = 0; i < seen.size() && i < text.size(); ++i) seen[i] = text[i] == '1';
}

bool AlbumSeen::Save(const std::string& path) const {
  if (path.empty() || refused) return false;
  std::string text;
  for (const bool s : seen) text += s ? '1' : '0';
  return WritePlayerFile(path, text + "\n");
}

bool AlbumSeen::Seen(const int flag) const {
  return flag >= 0 && flag < kFlags && seen[static_cast<size_t>(flag)];
}

bool AlbumSeen::MarkSeen(const int flag) {
  if (flag < 0 || flag >= kFlags || seen[static_cast<size_t>(flag)]) return false;
  seen[static_cast<size_t>(flag)] = true;
  return true;
}

int AlbumSeen::NewestUnseen(const AlbumSeen& marks, const uint8_t* const saveFlags) {
  // Counting down makes the highest flag win: with 2 and 7 unlocked and unseen, 7 is returned.
  for (int flag = kFlags - 1; flag >= 0; --flag)
    if (saveFlags[flag] != 0 && !marks.Seen(flag)) return flag;
  return -1;
}
