#include "save/KeptFile.h"

#include <cstdio>

#include "platform/FaultReport.h"

std::string KeptFile::SetAsidePath(const std::string& path) { return path + ".damaged"; }

std::string KeptFile::SetAside(const std::string& path, const std::string& what, const std::string& verb,
                               const std::string& why, const std::string& notice) {
  const std::string aside = SetAsidePath(path);
  if (std::rename(path.c_str(), aside.c_str()) != 0) std::remove(path.c_str());
  const std::string told = "the kept " + what + " " + path + " cannot be " + verb + " (" + why + "); set aside as " + aside;
  ReportFault(told);
  NoticeToPlayer(notice);
  return told;
}
