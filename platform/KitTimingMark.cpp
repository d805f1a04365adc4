// For the benchmarks: when the frames drawing a named picture begin and end on the screen, so
// that the CPU spent over them alone can be told apart from the rest of a run.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/KitState.h"

namespace kit {

namespace {

// Wall-clock milliseconds, the clock a shell script reads too (not <chrono>, whose micro sign
// the Shift-JIS build cannot hold).
double WallMs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

bool DrawsMarked(const State& s) {
  for (const DrawOp& op : s.frame.Ops()) {
    if (op.kind != DrawOp::Kind::Picture) continue;
    const Picture* p = s.pictures.Find(op.handle);
    if (p != nullptr && p->path.find(s.timingMark) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

void TakeTimingMark() {
  const char* const mark = std::getenv("VELMORA_TIMING_MARK");
  Get().timingMark = mark != nullptr ? mark : "";
  Get().markShown = false;
}

void NoteMarkBeforePresent() {
  State& s = Get();
  if (s.timingMark.empty() || s.markShown || !DrawsMarked(s)) return;
  s.markShown = true;
  std::fprintf(stderr, "mark %s shown at %.1f\n", s.timingMark.c_str(), WallMs());
}

void NoteMarkAfterPresent() {
  State& s = Get();
  if (!s.markShown || DrawsMarked(s)) return;
  s.markShown = false;
  std::fprintf(stderr, "mark %s gone at %.1f\n", s.timingMark.c_str(), WallMs());
}

}  // namespace kit
