// The story scene from the title: the real prologue and explanation played to their end by
// clicks, a script that ends at once, and a script the store does not have.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "app/Scene_Title.h"
#include "novel/NovelFixture.h"
#include "novel/Scene_Novel.h"
#include "support/RealData.h"

namespace noveltest {
namespace {

using testsupport::Game;

constexpr int kPrologueY = 310;  // the title's entries, 230 wide from x = 550
constexpr int kExplanationY = 430;

bool OnTitle(Game& game) { return dynamic_cast<Scene_Title*>(game.Loop().Current()) != nullptr; }
bool InStory(Game& game) { return dynamic_cast<Scene_Novel*>(game.Loop().Current()) != nullptr; }

// The text drawn this frame, glyphs joined.
std::string FrameText() {
  std::string text;
  for (const auto& d : testdriver::Draws())
    if (d.kind == testdriver::DrawRecord::Kind::Text) text += d.text;
  return text;
}

// Where each choice starts on screen this frame ("・" opens every choice line of the stories).
std::vector<testdriver::DrawRecord> ChoiceMarks() {
  std::vector<testdriver::DrawRecord> marks;
  for (const auto& d : testdriver::Draws())
    if (d.kind == testdriver::DrawRecord::Kind::Text && d.text == "・") marks.push_back(d);
  return marks;
}

struct Playthrough {
  int clicks = 0;
  bool sawFinalText = false;
  bool backOnTitle = false;
};

// Clicks through the story until the title is back: on a choice ("・" starts each one) the
// first choice once, then the last; otherwise anywhere.
Playthrough PlayToTheEnd(Game& game, const std::string& finalText) {
  Playthrough p;
  bool choseFirst = false;
  for (int i = 0; i < 400 && !OnTitle(game); ++i) {
    if (FrameText().find(finalText) != std::string::npos) p.sawFinalText = true;
    // Choices are written one text command at a frame: let the whole list appear first.
    if (ChoiceMarks().empty() == false) game.Frames(30);
    const std::vector<testdriver::DrawRecord> marks = ChoiceMarks();
    if (!marks.empty()) {
      const auto& mark = choseFirst ? marks.back() : marks.front();
      choseFirst = true;
      testsupport::Click(game, static_cast<int>(mark.x) + 15, static_cast<int>(mark.y) + 15);
    } else {
      testsupport::Click(game, 400, 300);
    }
    ++p.clicks;
    game.Frame();
  }
  p.backOnTitle = OnTitle(game);
  return p;
}

TEST(SceneNovel, PrologueAndExplanationPlayToTheirEndAndReturnToTheTitle) {
  testsupport::EnterRealData();
  Game game;
  ASSERT_TRUE(game.RunUntil([&] { return OnTitle(game); }, 300));
  game.Frame();
  const struct {
    int entryY;
    const char* finalText;
    const char* music;
  } stories[] = {{kPrologueY, "ようこそ、ヴェルモラへ！", "velmora_town.ogg"},
                 {kExplanationY, "「説明はここまで。あとは遊びながら", "lesson.ogg"}};
  for (const auto& story : stories) {
    testdriver::ClearSounds();
    testsupport::Click(game, 600, story.entryY);
    ASSERT_TRUE(InStory(game)) << story.music;
    const Playthrough p = PlayToTheEnd(game, story.finalText);
    EXPECT_TRUE(p.backOnTitle) << story.music;
    EXPECT_TRUE(p.sawFinalText) << story.music;
    EXPECT_GT(p.clicks, 15) << story.music;
    bool played = false;
    for (const auto& s : testdriver::Sounds()) played |= s.path.find(story.music) != std::string::npos;
    EXPECT_TRUE(played) << story.music;
    game.Frames(2);
  }
}

// A short Enter press (three frames, 48 ms) on a finished page turns exactly one page: the next
// page is typed out and waits, unread, for the player.
TEST(SceneNovel, AShortEnterPressTurnsOnePage) {
  testsupport::EnterRealData();
  Game game;
  ASSERT_TRUE(game.RunUntil([&] { return OnTitle(game); }, 300));
  game.Frame();
  testsupport::Click(game, 600, kPrologueY);
  ASSERT_TRUE(InStory(game));
  ASSERT_TRUE(game.RunUntil([&] { return FrameText().find("港には船がならびます。") != std::string::npos; }, 600));
  game.Frames(10);
  testdriver::SetKey(testsupport::kEnter, true);
  game.Frames(3);
  testdriver::SetKey(testsupport::kEnter, false);
  game.Frames(200);
  EXPECT_NE(FrameText().find("決めるのがならわし。"), std::string::npos);
  EXPECT_EQ(FrameText().find("勝負の名前は"), std::string::npos);
  EXPECT_TRUE(InStory(game));
}

// Nothing is drawn until the script is found; the frame that runs "end" is still drawn, and the
// title follows at the end of it.
TEST(SceneNovel, ScriptOfOneEndEndsAfterOnePlayFrame) {
  testsupport::EnterTempDataDir();
  testsupport::WriteFile("data/script/prolouge.txt", "[end]\r\n");
  CopyData("graphic/NOVEL/frame000.bmp");
  CopyData("graphic/NOVEL/frame000b.bmp");
  Game game;
  ASSERT_TRUE(game.RunUntil([&] { return OnTitle(game); }, 50));
  game.Frame();
  testsupport::Click(game, 600, kPrologueY);
  ASSERT_TRUE(InStory(game));
  game.Frame();
  EXPECT_TRUE(testdriver::Draws().empty());
  EXPECT_TRUE(InStory(game));
  game.Frame();
  EXPECT_FALSE(testdriver::Draws().empty());
  EXPECT_TRUE(OnTitle(game));
}

// Once start-up loading is over nothing reads the store again: a script it does not have sends
// the scene back to the title on its first frame instead of leaving a black screen.
TEST(SceneNovel, MissingScriptReturnsToTheTitle) {
  testsupport::EnterTempDataDir();
  Game game;
  ASSERT_TRUE(game.RunUntil([&] { return OnTitle(game); }, 50));
  game.Frame();
  testsupport::Click(game, 600, kExplanationY);
  ASSERT_TRUE(InStory(game));
  game.Frame();
  EXPECT_TRUE(OnTitle(game));
}

}  // namespace
}  // namespace noveltest
