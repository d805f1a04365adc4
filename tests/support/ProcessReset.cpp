#include "support/ProcessReset.h"

#include "match/MatchRecord.h"
#include "match/RivalPace.h"
#include "platform/TestDriver.h"
#include "save/SaveData.h"
#include "system/SystemContext.h"

void ProcessReset::Run() {
  testdriver::Reset();
  // The kit is gone: whatever the context still held of it names nothing now.
  delete SystemContext::instance;
  SystemContext::instance = nullptr;
  SaveData::path = SaveData::kDefaultPath;
  for (uint8_t& flag : SaveData::flags) flag = 0;
  SaveData::writeFault.clear();
  MatchRecord::held.clear();
  rivalpace::SetRivalTurn(false);
}
