/*
 * Open obtains a kit handle, Poll asks the kit whether it is ready, and NextLine brings one line
 * at a time through the buffer into line. A non-zero handle is the sole sign of an open file and
 * belongs to this object, so closing or moving away leaves 0 behind.
 */
#include "system/LineLoader.h"

#include <utility>

#include "platform/FaultReport.h"
#include "platform/Kit.h"

LineLoader::LineLoader(const int lineBuffer) : buffer(static_cast<size_t>(lineBuffer)) {}

LineLoader::~LineLoader() { Close(); }

// The buffer is made anew at the same size, not moved, so the loader left behind can still be
// opened and read.
LineLoader::LineLoader(LineLoader&& other) noexcept
    : handle(std::exchange(other.handle, 0)),
      path(std::move(other.path)),
      lineNumber(other.lineNumber),
      buffer(other.buffer.size()),
      line(std::move(other.line)) {}

LineLoader& LineLoader::operator=(LineLoader&& other) noexcept {
  if (this == &other) return *this;
  // Closes the file held so far, whose handle would otherwise be lost.
  Close();
  handle = std::exchange(other.handle, 0);
  path = std::move(other.path);
  lineNumber = other.lineNumber;
  buffer.assign(other.buffer.size(), '\0');
  line = std::move(other.line);
  return *this;
}

bool LineLoader::Open(const std::string& filePath, const bool now) {
  Close();
  path = filePath;
  lineNumber = 0;
  if (now) {
    handle = FileRead_open(filePath.c_str(), FALSE);
    return handle != 0;
  }
  // Asynchronous only around the open: pictures and sounds loaded later must stay synchronous.
  SetUseASyncLoadFlag(TRUE);
  handle = FileRead_open(filePath.c_str(), TRUE);
  SetUseASyncLoadFlag(FALSE);
  return handle != 0;
}

void LineLoader::Close() {
  if (handle != 0) FileRead_close(handle);
  handle = 0;
}

void LineLoader::Fault(const std::string& why) const {
  ReportFault(path + ":" + std::to_string(lineNumber) + ": " + why);
}

LineLoader::Progress LineLoader::Poll() {
  if (handle == 0) return Progress::Closed;
  switch (CheckHandleASyncLoad(handle)) {
    case 0:
      return Progress::Reading;
    case 1:
      return Progress::Waiting;
    default:
      // Failed is thus told once; the next Poll says Closed.
      Close();
      return Progress::Failed;
  }
}

bool LineLoader::NextLine() {
  // With 10 lines and a maxLines of 10, the first Read returns Reading and the next one Ended.
  if (FileRead_eof(handle) != 0) {
    Close();
    return false;
  }
  const int length = FileRead_gets(buffer.data(), static_cast<int>(buffer.size()), handle);
  ++lineNumber;
  // The bytes the kit gave, NULs included: a line is what the file holds, not a C string.
  line.assign(buffer.data(), length > 0 ? static_cast<size_t>(length) : 0);
  return true;
}
