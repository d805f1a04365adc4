#include "platform/FaultReport.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/KitState.h"
#include "platform/RunLog.h"

// Enough for every file of a wholly damaged installation; past it a run that meets ever new
// faults (a script naming endless missing pictures) stops keeping them.
constexpr size_t kMostFaults = 1000;

void ReportFault(const std::string& what) {
  kit::FaultLog& r = kit::Get().faults;
  if (r.seen.size() >= kMostFaults) {
    if (!r.full) ReportLine("more faults than " + std::to_string(kMostFaults) + "; no more are told");
    r.full = true;
    return;
  }
  if (!r.seen.insert(what).second) return;
  r.order.push_back(what);
  ReportLine(what);
}

void ReportLine(const std::string& what) {
  const std::string line = "velmora: " + what + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  WriteRunLog(line);
}

void TraceLine(const std::string& what) {
  // Read once: the run traces or it does not.
  static const bool tracing = [] {
    const char* const v = std::getenv("VELMORA_TRACE");
    return v != nullptr && v[0] != '\0';
  }();
  if (tracing) ReportLine(what);
}

void ReportFaultAgain(const std::string& what) {
  const kit::FaultLog& r = kit::Get().faults;
  if (r.full || r.seen.count(what) == 0) {
    ReportFault(what);
    return;
  }
  std::fprintf(stderr, "velmora: %s\n", what.c_str());
  std::fflush(stderr);
}

std::string SystemReason(const std::string& path) { return path + ": " + std::strerror(errno); }

const std::vector<std::string>& ReportedFaults() { return kit::Get().faults.order; }

void NoticeToPlayer(const std::string& text) {
  std::vector<std::string>& notices = kit::Get().faults.notices;
  // A handful at most: one per file of the player's that fails.
  if (notices.size() >= kMostFaults || std::find(notices.begin(), notices.end(), text) != notices.end()) return;
  notices.push_back(text);
}

const std::vector<std::string>& PlayerNotices() { return kit::Get().faults.notices; }
