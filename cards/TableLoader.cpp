#include "cards/TableLoader.h"

#include <cctype>

void TableLoader::Begin(const char* filePath) {
  if (file.Path() == filePath) return;
  file.Open(filePath);
}

LineLoader::Progress TableLoader::ReadLines() {
  const LineLoader::Progress progress = file.Read(kLinesPerCall, [this](const std::string& line) {
    // The kit ends lines at CR LF only: a file saved with LF alone reads as a few long lines.
    if (!lfReported && line.find('\n') != std::string::npos) {
      lfReported = true;
      LineFault("the line ends in LF alone; the table's lines must end in CR LF");
    }
    if (line.compare(0, 2, "//") == 0) return;
    ParseLine(line);
  });
  if (progress == LineLoader::Progress::Ended) FileEnded();
  return progress;
}

bool TableLoader::Blank(const std::string& line) {
  for (const char c : line)
    if (std::isspace(static_cast<unsigned char>(c)) == 0) return false;
  return true;
}
