// A table file in the form the game reads: Shift-JIS with CR LF line ends, cut into the lines
// its loader sees.
#pragma once

#include <string>
#include <vector>

// The game's loader reads at most this many bytes of a line; the rest comes as a line of its own.
constexpr size_t kTableLineBytes = 255;

struct TableText {
  std::string sjis;     // the whole file, Shift-JIS, CR LF
  std::string problem;  // empty, or why the file could not be read (one line, no path)
  int problemLine = 1;  // the line the problem lies on
};

// Reads a table: a file holding a CR LF is taken as built and kept as it is; otherwise it is a
// content/ source (UTF-8, LF) and is converted as the build converts it.
TableText ReadTableText(const std::string& path);
// The same for a table's bytes already read (from a loose file or the data archive).
TableText TableTextFromBytes(std::string bytes);

struct TableLine {
  int number = 0;         // 1-based line of the file
  std::string text;       // without its CR LF
};

// The file's lines split at CR LF (the last one may lack it), uncut.
std::vector<TableLine> SplitTableLines(const std::string& sjis);
