#include "cards/TableLoader.h"

#include <cctype>

#include "platform/FaultReport.h"
#include "platform/Kit.h"

void TableLoader::Begin(const char* filePath) {
  if (path == filePath) return;
  path = filePath;
  // Asynchronous only around the open: pictures and sounds loaded later must stay synchronous.
  SetUseASyncLoadFlag(TRUE);
  handle = FileRead_open(filePath, TRUE);
  SetUseASyncLoadFlag(FALSE);
}

void TableLoader::ReadLines() {
  for (int i = 0; i < kLinesPerCall; ++i) {
    if (handle == 0) return;
    if (FileRead_eof(handle) != 0) {
      FileRead_close(handle);
      handle = 0;
      FileEnded();
      return;
    }
    char buffer[kLineBuffer] = {};
    FileRead_gets(buffer, kLineBuffer, handle);
    ++lineNumber;
    const std::string line(buffer);
    // The kit ends lines at CR LF only: a file saved with LF alone reads as a few long lines.
    if (!lfReported && line.find('\n') != std::string::npos) {
      lfReported = true;
      LineFault("the line ends in LF alone; the table's lines must end in CR LF");
    }
    if (line.compare(0, 2, "//") == 0) continue;
    ParseLine(line);
  }
}

void TableLoader::DropFile() {
  if (handle != 0) FileRead_close(handle);
  handle = 0;
}

void TableLoader::LineFault(const std::string& why) const {
  ReportFault(path + ":" + std::to_string(lineNumber) + ": " + why);
}

bool TableLoader::Blank(const std::string& line) {
  for (const char c : line)
    if (std::isspace(static_cast<unsigned char>(c)) == 0) return false;
  return true;
}
