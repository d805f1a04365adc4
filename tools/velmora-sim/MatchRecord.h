// A played match as one line of text, for the worker processes of --jobs to hand their matches
// to the process that prints them.
#pragma once

#include <string>

#include "MatchRunner.h"

// The match with its index in the run, as one line (with its LF).
std::string EncodeMatch(int index, const MatchResult& result);
// Reads a line made by EncodeMatch; false when it is not one.
bool DecodeMatch(const std::string& line, int& index, MatchResult& result);
