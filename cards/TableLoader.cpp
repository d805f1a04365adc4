#include "cards/TableLoader.h"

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
      return;
    }
    char buffer[kLineBuffer] = {};
    FileRead_gets(buffer, kLineBuffer, handle);
    const std::string line(buffer);
    if (line.compare(0, 2, "//") == 0) continue;
    ParseLine(line);
  }
}

void TableLoader::DropFile() {
  if (handle != 0) FileRead_close(handle);
  handle = 0;
}
