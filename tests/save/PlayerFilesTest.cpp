// The player's own files (settings, match record, read marks) when they are damaged, odd or
// cannot be written: one line on standard error with the path and the reason, one notice on
// screen, and a file that could not be read left exactly as it was.
//
// The tests run as root, which reads a file of mode 000 all the same; what cannot be read here is
// made so in ways that hold for root too: a folder in the file's place, a loop of symbolic links
// (the open fails with ELOOP), bytes that are not text, a file above the size ceiling, and a
// folder in the place of the temporary file a write goes through.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "match/MatchRecord.h"
#include "novel/ReadLog.h"
#include "platform/FaultReport.h"
#include "platform/Kit.h"
#include "support/IdleScene.h"
#include "support/TestEnvironment.h"
#include "system/Settings.h"
#include "system/SystemContext.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WriteFile;

// What stands at path, to tell afterwards whether anything there changed.
std::string Snapshot(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return "nothing";
  if (S_ISLNK(info.st_mode)) return "link to " + fs::read_symlink(path).string();
  if (S_ISDIR(info.st_mode)) return "folder";
  return "file " + std::to_string(info.st_mode & 07777) + ": " + ReadFile(path);
}

// Sets or clears an environment variable for the life of the guard.
class EnvGuard {
 public:
  EnvGuard(const char* name, const std::optional<std::string>& value) : name(name) {
    if (const char* old = std::getenv(name)) saved = old;
    if (value.has_value()) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  ~EnvGuard() {
    if (saved.has_value()) setenv(name, saved->c_str(), 1);
    else unsetenv(name);
  }

 private:
  const char* name;
  std::optional<std::string> saved;
};

// A run of the game that changes a setting, as the settings screen would, and ends.
void PlayAndChangeASetting() {
  testsupport::Game game(testsupport::MakeIdleScene);
  game.Frame();
  SystemContext::Instance().settings.musicVolume = 10;
  game.Frame();
  game.Shutdown();
}

void PlayAMatch() { MatchRecord().AddMatch(MatchRecord::DefaultPath(), {{2, 1}}, true); }

void ReadAScript() {
  ReadLog marks(UserDataDir());
  marks.MarkRead("prolouge.txt", "はじめの一行");
  marks.Save();
}

std::string SettingsFile() { return UserConfigDir() + "/settings.ini"; }
std::string RecordFile() { return UserDataDir() + "/records.txt"; }
std::string MarksFile() { return UserDataDir() + "/read/prolouge.txt"; }

void MakeFolder(const std::string& path) { fs::create_directories(path); }
void MakeLinkLoop(const std::string& path) {
  fs::create_directories(fs::path(path).parent_path());
  fs::create_symlink(fs::path(path).filename(), path);
}
// Unreadable by its mode: only for a player who is not root, as root reads it all the same.
void MakeModeless(const std::string& path) {
  WriteFile(path, "music_volume = 5\n");
  chmod(path.c_str(), 0);
}
void MakeBinary(const std::string& path) { WriteFile(path, std::string("music_volume = 5\n\0\x01\x02", 20)); }
void MakeShiftJis(const std::string& path) { WriteFile(path, "; \x90\xdd\x92\xe8\nmusic_volume = 5\n"); }
void MakeHuge(const std::string& path) { WriteFile(path, "# " + std::string(9 << 20, 'x') + "\n"); }
// A readable file whose temporary sibling, where every write goes first, is a folder.
void MakeUnwritable(const std::string& path, const std::string& content) {
  WriteFile(path, content);
  MakeFolder(path + ".tmp");
}

struct Case {
  const char* name;
  std::function<std::string()> file;         // the file the case is about
  std::function<void(const std::string&)> damage;
  std::function<void()> play;
  const char* line;                          // part of the line on standard error
  const char* notice;                        // part of the notice on screen; "" for none
  bool unchanged;                            // the file must stay byte for byte as it was
};

const Case kCases[] = {
    {"settings: a folder", SettingsFile, MakeFolder, PlayAndChangeASetting, "settings.ini: Is a directory; it is left as it is",
     "設定を保存できません", true},
    {"settings: mode 000", SettingsFile, MakeModeless, PlayAndChangeASetting, "settings.ini: Permission denied",
     "設定を保存できません", true},
    {"settings: binary", SettingsFile, MakeBinary, PlayAndChangeASetting, "settings.ini: not a text file", "設定を保存できません",
     true},
    {"settings: not UTF-8", SettingsFile, MakeShiftJis, PlayAndChangeASetting, "settings.ini: not a text file",
     "設定を保存できません", true},
    {"settings: a loop of links", SettingsFile, MakeLinkLoop, PlayAndChangeASetting,
     "settings.ini: Too many levels of symbolic links", "設定を保存できません", true},
    {"settings: too large", SettingsFile, MakeHuge, PlayAndChangeASetting, "settings.ini: larger than 1048576 bytes",
     "設定を保存できません", true},
    {"settings: cannot be written", SettingsFile, [](const std::string& p) { MakeUnwritable(p, "music_volume = 50\n"); },
     PlayAndChangeASetting, "cannot write", "設定を保存できません", true},
    {"settings: garbage text", SettingsFile, [](const std::string& p) { WriteFile(p, "hello\nmusic_volume = 5\n}{\n"); },
     PlayAndChangeASetting, "settings.ini:1: 2 lines are not of the form key = value, the first \"hello\"; kept as they are",
     "", false},
    {"records: a folder", RecordFile, MakeFolder, PlayAMatch, "records.txt: Is a directory", "対戦の記録を保存できません", true},
    {"records: binary", RecordFile, MakeBinary, PlayAMatch, "records.txt: not a text file", "対戦の記録を保存できません", true},
    {"records: a loop of links", RecordFile, MakeLinkLoop, PlayAMatch, "records.txt: Too many levels of symbolic links",
     "対戦の記録を保存できません", true},
    {"records: too large", RecordFile, MakeHuge, PlayAMatch, "records.txt: larger than 1048576 bytes",
     "対戦の記録を保存できません", true},
    {"records: cannot be written", RecordFile, [](const std::string& p) { MakeUnwritable(p, "2 1 3 0\n"); }, PlayAMatch,
     "records.txt: Is a directory", "対戦の記録を保存できません", true},
    {"records: a count too large", RecordFile, [](const std::string& p) { WriteFile(p, "2 1 99999999999 0\n"); },
     PlayAMatch, "records.txt:1: \"2 1 99999999999 0\" holds a number too large to count", "", false},
    {"records: a damaged line", RecordFile, [](const std::string& p) { WriteFile(p, "2 1 -4 0\n"); }, PlayAMatch,
     "records.txt:1: \"2 1 -4 0\" is not a record line", "", false},
    {"read marks: a folder", MarksFile, MakeFolder, ReadAScript, "prolouge.txt: Is a directory", "既読の記録を保存できません",
     true},
    {"read marks: binary", MarksFile, MakeBinary, ReadAScript, "prolouge.txt: not a text file", "既読の記録を保存できません",
     true},
    {"read marks: too large", MarksFile, [](const std::string& p) { WriteFile(p, std::string(9 << 20, '0')); },
     ReadAScript, "prolouge.txt: larger than 8388608 bytes", "既読の記録を保存できません", true},
    {"read marks: cannot be written", MarksFile, [](const std::string& p) { MakeUnwritable(p, "0123456789abcdef\n"); },
     ReadAScript, "cannot write", "既読の記録を保存できません", true},
};

class PlayerFiles : public testing::TestWithParam<Case> {};

TEST_P(PlayerFiles, AreSaidOnceAndNeverOverwrittenUnread) {
  const Case& c = GetParam();
  if (geteuid() == 0 && std::string(c.name).find("mode 000") != std::string::npos)
    GTEST_SKIP() << "root reads a file of mode 000";
  testsupport::EnterTempDataDir();
  const std::string path = c.file();
  c.damage(path);
  const std::string before = Snapshot(path);
  testing::internal::CaptureStderr();
  c.play();
  c.play();  // a second match or run of the same process says nothing new
  const std::string errors = testing::internal::GetCapturedStderr();
  size_t lines = 0;
  for (size_t at = errors.find(c.line); at != std::string::npos; at = errors.find(c.line, at + 1)) ++lines;
  EXPECT_EQ(lines, 1u) << errors;
  EXPECT_NE(errors.find(path), std::string::npos) << "the line names the file: " << errors;
  bool noticed = false;
  for (const std::string& notice : PlayerNotices()) noticed = noticed || notice.find(c.notice) != std::string::npos;
  EXPECT_EQ(noticed, c.notice[0] != '\0');
  if (c.unchanged) {
    EXPECT_EQ(Snapshot(path), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Damaged, PlayerFiles, testing::ValuesIn(kCases), [](const auto& test) {
  std::string name;
  for (const char ch : std::string(test.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

// The player's folders cannot be had: one line at start, and the game plays on.
struct FolderCase {
  const char* name;
  const char* variable;
  std::function<std::optional<std::string>(const std::string& dir)> value;
  const char* line;
};

const FolderCase kFolderCases[] = {
    {"XDG_DATA_HOME is a file", "XDG_DATA_HOME",
     [](const std::string& dir) {
       WriteFile(dir + "/plain", "a file\n");
       return std::optional<std::string>(dir + "/plain");
     },
     "cannot use XDG_DATA_HOME (Not a directory"},
    {"XDG_CONFIG_HOME is too long", "XDG_CONFIG_HOME",
     [](const std::string&) { return std::optional<std::string>("/" + std::string(5000, 'a')); },
     "cannot use XDG_CONFIG_HOME (File name too long"},
};

class PlayerFolders : public testing::TestWithParam<FolderCase> {};

TEST_P(PlayerFolders, AreSaidOnceAtStart) {
  const FolderCase& c = GetParam();
  const std::string dir = testsupport::EnterTempDataDir();
  EnvGuard env(c.variable, c.value(dir));
  testing::internal::CaptureStderr();
  {
    testsupport::Game game(testsupport::MakeIdleScene);
    game.Frame();
    PlayAMatch();
    SystemContext::Instance().settings.musicVolume = 10;
    game.Shutdown();
  }
  const std::string errors = testing::internal::GetCapturedStderr();
  size_t lines = 0;
  for (size_t at = errors.find(c.line); at != std::string::npos; at = errors.find(c.line, at + 1)) ++lines;
  EXPECT_EQ(lines, 1u) << errors;
}

INSTANTIATE_TEST_SUITE_P(Unusable, PlayerFolders, testing::ValuesIn(kFolderCases), [](const auto& test) {
  std::string name;
  for (const char ch : std::string(test.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

TEST(PlayerFolders, WithoutHomeOneLineSaysSo) {
  testsupport::EnterTempDataDir();
  EnvGuard home("HOME", std::nullopt), data("XDG_DATA_HOME", std::nullopt), config("XDG_CONFIG_HOME", std::nullopt);
  testing::internal::CaptureStderr();
  EXPECT_EQ(UserDataDir(), "");
  EXPECT_EQ(UserConfigDir(), "");
  EXPECT_EQ(UserDataDir(), "");
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(errors,
            "velmora: neither XDG_DATA_HOME nor HOME names a folder; match records and read marks are kept for this run "
            "only\n"
            "velmora: neither XDG_CONFIG_HOME nor HOME names a folder; settings are kept for this run only\n");
}

TEST(PlayerFolders, AreMadeForThePlayerAlone) {
  const std::string dir = testsupport::EnterTempDataDir();
  EnvGuard data("XDG_DATA_HOME", dir + "/new/share");
  const std::string folder = UserDataDir();
  ReadAScript();
  for (const std::string& made : {dir + "/new", dir + "/new/share", folder, folder + "/read"}) {
    struct stat info {};
    ASSERT_EQ(stat(made.c_str(), &info), 0) << made;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
}

}  // namespace
