/*
 * Builds the log into SystemContext, which owns it; later calls return that same object.
 */
#include "novel/ReadMarks.h"

#include <memory>

#include "platform/Kit.h"
#include "system/SystemContext.h"

ReadLog& ReadMarks() {
  std::unique_ptr<ReadLog>& marks = SystemContext::Instance().readMarks;
  if (marks == nullptr) marks = std::make_unique<ReadLog>(UserDataDir());
  return *marks;
}
