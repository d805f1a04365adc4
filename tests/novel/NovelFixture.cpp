/*
 * Runs novel scripts inside the real game loop without going through the title screen. A scene
 * factory puts an engine host in the title's place, and the host updates and draws its engine once
 * per pass while running. StartGame must come first, since it writes the data and waits for the
 * host; Begin then gives that host a new engine and a script. The remaining helpers read flags,
 * draws and sounds back for the checks.
 */
#include "novel/NovelFixture.h"

#include <algorithm>

#include "app/SceneFactory.h"

namespace noveltest {

namespace {

// Points at the host without owning it; the scene handed to the game does. StartGame clears it so
// that a non-null value means the new game has made its host.
EngineHost* gHost = nullptr;

std::unique_ptr<SceneBase> MakeScene(const SceneId id) {
  if (id != SceneId::Title) return CreateScene(id);
  auto host = std::make_unique<EngineHost>();
  gHost = host.get();
  return host;
}

}  // namespace

int EngineHost::Update() {
  // Until Begin has set up an engine and its script, the passes of the loop do nothing here.
  if (!running) return 0;
  engine->Update();
  engine->Draw();
  return 0;
}

void CopyData(const std::string& relative) {
  const std::string bytes = testsupport::ReadFile(std::string(VELMORA_DATA_DIR) + "/" + relative);
  // Googletest's fatal assertions return without a value, so a function using them has to be void.
  ASSERT_FALSE(bytes.empty()) << "the generated data lacks " << relative;
  testsupport::WriteFile("data/" + relative, bytes);
}

std::string CrLf(const std::vector<std::string>& lines) {
  std::string joined;
  // The last line gets its CR LF too: {"a", "b"} becomes "a\r\nb\r\n".
  for (const std::string& line : lines) joined += line + "\r\n";
  return joined;
}

void NovelTest::StartGame(const std::map<std::string, std::string>& scripts) {
  testsupport::EnterTempDataDir();
  // The real window frames and the choice sound, so that they are drawn and played.
  for (const char* file : {"graphic/NOVEL/frame000.bmp", "graphic/NOVEL/frame000b.bmp", "graphic/NOVEL/frame001.bmp",
                           "graphic/NOVEL/frame001b.bmp", "sound/select.ogg"})
    CopyData(file);
  for (const auto& [name, text] : scripts) testsupport::WriteFile("data/script/" + name, text);
  gHost = nullptr;
  game = std::make_unique<testsupport::Game>(MakeScene);
  ASSERT_TRUE(game->RunUntil([] { return gHost != nullptr; }, 50));
  game->Frame();  // the host is current from this pass on
  host = gHost;
}

void NovelTest::Begin(const std::string& name) {
  // Input still held from an earlier case would otherwise reach the new script.
  testdriver::ReleaseAllKeys();
  testdriver::SetMouseButtons(0);
  host->engine = std::make_unique<NovelEngine>();
  host->engine->SetupWindows(0);
  ASSERT_EQ(host->engine->Jump("", "data/script/" + name), JumpResult::Done) << name;
  // Set last, so that the host first updates an engine that has its windows and script.
  host->running = true;
}

void NovelTest::Start(const std::string& script) {
  StartGame({{"t.txt", script}});
  Begin("t.txt");
}

void NovelTest::StartCases(const std::vector<std::string>& scripts) {
  std::map<std::string, std::string> files;
  // The number in the name is the index in the list, so scripts[2] becomes case2.txt.
  for (size_t i = 0; i < scripts.size(); ++i) files["case" + std::to_string(i) + ".txt"] = scripts[i];
  StartGame(files);
}

int NovelTest::Flag(const std::string& name) {
  const auto it = Engine().flags.find(name);
  // -1 stands for a flag never set, so scripts should not use -1 as a value to check.
  return it == Engine().flags.end() ? -1 : it->second;
}

std::vector<testdriver::DrawRecord> NovelTest::TextDraws() {
  std::vector<testdriver::DrawRecord> out;
  std::copy_if(testdriver::Draws().begin(), testdriver::Draws().end(), std::back_inserter(out),
               [](const testdriver::DrawRecord& d) { return d.kind == testdriver::DrawRecord::Kind::Text; });
  return out;
}

std::vector<testdriver::DrawRecord> NovelTest::BoxDraws() {
  std::vector<testdriver::DrawRecord> out;
  std::copy_if(testdriver::Draws().begin(), testdriver::Draws().end(), std::back_inserter(out),
               [](const testdriver::DrawRecord& d) { return d.kind == testdriver::DrawRecord::Kind::Box; });
  return out;
}

int NovelTest::EffectPlays(const std::string& key) {
  const std::string path = "data/sound/" + key + ".ogg";
  return static_cast<int>(std::count_if(testdriver::Sounds().begin(), testdriver::Sounds().end(), [&](const auto& s) {
    // Matches the path anywhere in the recorded one, so a directory in front of "data/" doesn't
    // matter.
    return s.kind == testdriver::SoundRecord::Kind::Play && s.path.find(path) != std::string::npos;
  }));
}

}  // namespace noveltest
