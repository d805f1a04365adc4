// velmora-soak MINUTES [--unpaced] [--rematch]: the real game, headless (the test driver's kit),
// played at 60 frames a second for MINUTES, cycling title -> prologue -> title -> match -> title ->
// album -> title. --unpaced runs the frames as fast as the machine can, for finding a growth in a
// few minutes; the memory figure that counts is the paced one, since real time is what the
// decoders run in. --rematch plays one match after another against one rival instead, losing each
// and taking the rematch, 100 matches at most, with a cycle for each match.
// Prints the resident memory after each cycle and, at the end, its growth after the first.
// Run it from any folder: the save file goes there, the data is found beside the program.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "album/Scene_Album.h"
#include "app/FrameLoop.h"
#include "app/Scene_Title.h"
#include "match/Kartova_Observer_Act.h"
#include "match/Kartova_Observer_Buy.h"
#include "match/Kartova_Observer_Win.h"
#include "match/Scene_Kartova.h"
#include "novel/Scene_Novel.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"

namespace {

// Monotonic time in microseconds (<chrono> does not build with the Shift-JIS literal setting).
long long NowUs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

void SleepUntilUs(const long long us) {
  const timespec t{static_cast<time_t>(us / 1000000), static_cast<long>(us % 1000000) * 1000};
  clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr);
}

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class Player {
 public:
  Player(FrameLoop& l, const bool p, const bool r) : loop(l), paced(p), rematch(r) {}

  // One frame: input for it, the pass, then a wait for the rest of the 60th of a second.
  bool Frame() {
    Steer();
    testdriver::AdvanceClock(16);
    const bool going = loop.Pass();
    testdriver::ClearSounds();
    ++frame;
    next += 16667;
    if (paced) SleepUntilUs(next);
    if (NowUs() > next + 100000) next = NowUs();  // a late machine does not race to catch up
    return going;
  }

  int cycles = 0;

 private:
  // Presses on this frame, lets go on the next (the release is what counts).
  void Click(const int x, const int y, const int button = MOUSE_INPUT_LEFT) {
    testdriver::SetMouse(x, y);
    testdriver::SetMouseButtons(button);
    release = true;
  }

  // A random text glyph drawn last frame, to hit a story's choices sooner or later.
  bool ClickSomeGlyph() {
    int count = 0;
    for (const auto& d : testdriver::Draws()) count += d.kind == testdriver::DrawRecord::Kind::Text ? 1 : 0;
    if (count == 0) return false;
    int pick = std::rand() % count;
    for (const auto& d : testdriver::Draws())
      if (d.kind == testdriver::DrawRecord::Kind::Text && pick-- == 0)
        Click(static_cast<int>(d.x) + 8, static_cast<int>(d.y) + 12);
    return true;
  }

  void Steer() {
    if (release) {
      testdriver::SetMouseButtons(0);
      release = false;
      return;
    }
    SceneBase* scene = loop.Current();
    if (scene != lastScene) {
      lastScene = scene;
      sceneFrame = 0;
    }
    ++sceneFrame;
    testdriver::SetKey(29, false);  // left Ctrl
    if (dynamic_cast<Scene_Title*>(scene) != nullptr) {
      if (sceneFrame == 30 && rematch) {
        Click(600, 370);
      } else if (sceneFrame == 30) {
        constexpr int kEntries[] = {310, 370, 490};  // prologue, game, album
        if (stage % 3 == 0 && stage > 0) ++cycles;
        Click(600, kEntries[stage++ % 3]);
      }
    } else if (dynamic_cast<Scene_Novel*>(scene) != nullptr) {
      testdriver::SetKey(29, true);
      if (sceneFrame % 8 == 0 && !ClickSomeGlyph()) Click(400, 300);
    } else if (auto* match = dynamic_cast<Scene_Kartova*>(scene)) {
      SteerMatch(*match);
    } else if (dynamic_cast<Scene_Album*>(scene) != nullptr) {
      if (sceneFrame == 60) Click(120, 160);                     // a thumbnail, when unlocked
      if (sceneFrame == 120 || sceneFrame == 160) Click(10, 10, MOUSE_INPUT_RIGHT);
      if (sceneFrame > 200 && sceneFrame % 40 == 0) Click(10, 10, MOUSE_INPUT_RIGHT);
    }
  }

  void SteerMatch(Scene_Kartova& match) {
    // The selection screen: three faces, one at level 2, then the finishing button.
    // A rematch plays against one rival: the first face, then the finishing button.
    constexpr int kSelection[][2] = {{152, 162}, {152, 330}, {342, 498}, {732, 378}, {100, 540}};
    constexpr int kOneRival[][2] = {{152, 162}, {100, 540}};
    if (sceneFrame >= 6 && sceneFrame < (rematch ? 10 : 16) && sceneFrame % 2 == 0) {
      const auto& p = rematch ? kOneRival[(sceneFrame - 6) / 2] : kSelection[(sceneFrame - 6) / 2];
      Click(p[0], p[1]);
      return;
    }
    if (sceneFrame < 20) return;
    testdriver::SetKey(29, true);
    PhaseBase* phase = match.Phase();
    Kartova_Board* board = match.Board();
    const bool humanAsked = (dynamic_cast<Kartova_Observer_Act*>(phase) != nullptr ||
                             dynamic_cast<Kartova_Observer_Buy*>(phase) != nullptr) &&
                            board->players.CurrentPlayer() != nullptr && board->players.CurrentPlayer()->isHuman;
    if (humanAsked) {
      Click(50, 585);
      return;
    }
    const bool result = dynamic_cast<Kartova_Observer_Win*>(phase) != nullptr;
    if (rematch && result && !inResult) ++cycles;
    inResult = result;
    if (result || phase == nullptr || sceneFrame % 4 != 0) {
      if (sceneFrame % 16 == 0) Click(10, 10);
      return;
    }
    // After the result: the reward script's first choice is the rematch, its third goes back to
    // the title.
    int seen = 0;
    const int choice = rematch ? 0 : 2;
    for (const auto& d : testdriver::Draws())
      if (d.kind == testdriver::DrawRecord::Kind::Text && d.text == "・" && seen++ == choice) {
        Click(static_cast<int>(d.x) + 8, static_cast<int>(d.y) + 12);
        return;
      }
    if (sceneFrame % 16 == 0) Click(10, 10);
  }

  FrameLoop& loop;
  const bool paced;
  const bool rematch;
  bool inResult = false;
  long long next = NowUs();
  SceneBase* lastScene = nullptr;
  long frame = 0;
  int sceneFrame = 0;
  int stage = 0;
  bool release = false;
};

}  // namespace

int main(const int argc, char** argv) {
  const double minutes = argc > 1 ? std::atof(argv[1]) : 30.0;
  testdriver::Enable();
  testdriver::SeedRand(7);
  std::srand(7);
  FrameLoop loop;
  if (loop.Startup() != 0) return 1;
  bool paced = true, rematch = false;
  for (int i = 2; i < argc; ++i) {
    paced = paced && std::string(argv[i]) != "--unpaced";
    rematch = rematch || std::string(argv[i]) == "--rematch";
  }
  Player player(loop, paced, rematch);
  const long long start = NowUs();
  const long long stop = start + static_cast<long long>(minutes * 60e6);
  long first = -1, highest = 0;
  int reported = 0;
  bool going = true;
  while (NowUs() < stop && !(rematch && player.cycles >= 100) && (going = player.Frame())) {
    if (player.cycles == reported) continue;
    reported = player.cycles;
    const long kb = ResidentKb();
    if (first < 0) first = kb;
    highest = std::max(highest, kb);
    const double at = static_cast<double>(NowUs() - start) / 60e6;
    std::printf("cycle %d at %.1f min: resident %ld KB\n", reported, at, kb);
    std::fflush(stdout);
  }
  if (!going) std::printf("the game ended by itself\n");
  const long last = ResidentKb();
  std::printf("cycles %d; resident after the first %ld KB, highest since %ld KB, at the end %ld KB; growth %ld KB\n",
              player.cycles, first, highest, last, std::max(highest, last) - first);
  loop.Shutdown();
  return 0;
}
