// A text file of CR LF lines opened asynchronously through the kit and read a batch of lines at a
// time once the kit has it: the reading the data tables and the scripts share.
#pragma once

#include <string>
#include <vector>

class LineLoader {
 public:
  // Where a file stands after a Read.
  enum class Progress {
    Closed,   // nothing open: never opened, or a Read already ended or failed
    Waiting,  // the kit is still opening it; nothing read
    Reading,  // lines read, more to come
    Ended,    // the end was reached and the file closed
    Failed,   // the kit could not load it; closed
  };

  // lineBuffer is the kit's line buffer: a line of lineBuffer - 1 bytes or more comes back in pieces.
  explicit LineLoader(int lineBuffer);
  ~LineLoader();
  LineLoader(LineLoader&& other) noexcept;
  LineLoader& operator=(LineLoader&& other) noexcept;
  LineLoader(const LineLoader&) = delete;
  LineLoader& operator=(const LineLoader&) = delete;

  // Closes any open file and starts opening path asynchronously (or opens it at once, when now
  // is set, so the first Read reads); false (nothing open) when the kit cannot open it.
  bool Open(const std::string& path, bool now = false);
  // Once the kit has the file, reads up to maxLines lines, handing each to take without its
  // CR LF; at the end of the file closes it. The end is noticed only before a line is read.
  template <typename Take>
  Progress Read(int maxLines, Take&& take);
  // Closes the file if one is open; the path and line number stay for reports.
  void Close();

  // The open file's kit handle, 0 when none is open.
  int Handle() const { return handle; }
  // The path last opened.
  const std::string& Path() const { return path; }
  // Lines read from the file last opened.
  int LineNumber() const { return lineNumber; }
  // Reports why on standard error as "path:line: why", the line being the one read last.
  void Fault(const std::string& why) const;

 private:
  // Closed, Waiting, Failed (closing the file) or Reading when lines can be read.
  Progress Poll();
  // Reads the next line into line; false (the file closed) at its end.
  bool NextLine();

  int handle = 0;
  std::string path;
  int lineNumber = 0;
  std::vector<char> buffer;
  std::string line;
};

template <typename Take>
LineLoader::Progress LineLoader::Read(const int maxLines, Take&& take) {
  const Progress state = Poll();
  if (state != Progress::Reading) return state;
  for (int n = 0; n < maxLines; ++n) {
    if (!NextLine()) return Progress::Ended;
    take(static_cast<const std::string&>(line));
  }
  return Progress::Reading;
}
