// The loader shared by the card table and the computer players' table: a CSV file opened
// asynchronously at start-up and read a batch of lines per frame.
#pragma once

#include <string>

#include "system/LineLoader.h"

class TableLoader {
 public:
  virtual ~TableLoader() = default;

  // Opens the file asynchronously, once: a second Begin with the same path does nothing.
  void Begin(const char* path);
  // Reads up to 100 lines once the kit reports the file open; at the end closes it (the handle
  // becomes 0) and checks what the whole file gave. After a kit error the file is closed and the
  // table keeps what it has.
  LineLoader::Progress ReadLines();
  // The open file's handle, 0 when no file is open.
  int Handle() const { return file.Handle(); }

 protected:
  // One line that is not a comment, without its CR LF.
  virtual void ParseLine(const std::string& line) = 0;
  // Called once the whole file was read.
  virtual void FileEnded() {}
  // Reports a fault of the line being parsed (or, from FileEnded, of the file's end) with the
  // file's path and line number.
  void LineFault(const std::string& why) const { file.Fault(why); }
  // True for a line of nothing but blanks: it holds no fault, only nothing.
  static bool Blank(const std::string& line);

 private:
  static constexpr int kLinesPerCall = 100;
  static constexpr int kLineBuffer = 256;
  LineLoader file{kLineBuffer};
  bool lfReported = false;
};
