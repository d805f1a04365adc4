// One line on standard error for every input the game could not use and goes on without, so a
// player with a damaged installation (or whoever helps them) learns why a picture, a table row,
// a script or their progress is missing. Plain C++: game code may call it.
#pragma once

#include <string>
#include <vector>

// Prints "velmora: " + what on standard error and into the run's log (RunLog.h), every time.
void ReportLine(const std::string& what);

// Prints "velmora: " + what as ReportLine does, once per run for the same text: a fault met
// every frame is reported the first time only. After 1000 distinct faults a last line says
// that no more are told.
void ReportFault(const std::string& what);

// As ReportFault, but printed every time it is met (still kept once): for what a person asked
// for again, such as a writer's reload that is refused for the same mistake.
void ReportFaultAgain(const std::string& what);

// With VELMORA_TRACE set, prints "velmora: " + what as ReportLine does: where the game is (a
// scene, a phase, a panel opened or closed), for a script that drives the real game and whoever
// follows a report. Nothing otherwise.
void TraceLine(const std::string& what);

// "path: reason" for the last failed system call (errno), the form file faults are told in.
std::string SystemReason(const std::string& path);

// Every distinct fault reported so far, in order (tests and tools read them).
const std::vector<std::string>& ReportedFaults();

// Queues a short text for the player's screen, for what they would otherwise miss (progress or
// settings that will not be kept); the same text is queued once per run. The frame loop shows
// each in turn.
void NoticeToPlayer(const std::string& text);
// Every notice queued so far, in order.
const std::vector<std::string>& PlayerNotices();
