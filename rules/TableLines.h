// The lines of the rules' two tables, the card table and the rivals' table, read into the
// rules' values. The game's loaders and the tools read them through these alone, so a line means
// the same wherever it is read.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/AiProfile.h"
#include "rules/CardRecord.h"

// A count (cost, resource, victory, drawCount, actionCount, buyCount) outside this range is
// reported and read as the nearer end.
constexpr int kMinCardCount = 0;
constexpr int kMaxCardCount = 999;
// The largest character and level a rival line may name.
constexpr int kMaxRivalKeyPart = 99;

// Reads one card line (not a comment): true when it defines a card, record (and name, when
// the line has one) then holding it. Every fault is appended to faults, one line each.
bool ParseCardLine(const std::string& line, CardRecord& record, std::string& name, std::vector<std::string>& faults);

// Reads one rival line (not a comment) into the profiles by characterId * 100 + level: a list
// replaces the earlier list of its key and kind, a rule line sets its rule. Every fault is
// appended to faults, one line each.
void ParseRivalLine(const std::string& line, std::map<int, AiProfile>& profiles, std::vector<std::string>& faults);

// True for a line of nothing but blanks: it holds no fault, only nothing.
bool BlankLine(const std::string& line);
