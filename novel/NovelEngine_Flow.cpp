// The engine's flags, conditional blocks, stops and sound.
#include <string>

#include "novel/NovelEngine.h"
#include "novel/ReadMarks.h"
#include "platform/Kit.h"

CommandResult NovelEngine::TagFlag(const TagArgs& args) {
  SetFlag(std::string(args.Word("target")), args.Number("val"));
  return kContinue;
}

CommandResult NovelEngine::TagIf(const TagArgs& args) {
  if (Flag(std::string(args.Word("target"))) == args.Number("val")) return kContinue;
  // No nesting: the skipped block ends at the first "endif", whichever "if" it closes.
  while (pc < end) {
    const Command& c = (*commands)[pc];
    if (c.kind == CommandKind::Tag && !c.tokens.empty() && c.tokens[0] == "endif") break;
    ++pc;
  }
  return kContinue;
}

CommandResult NovelEngine::TagNothing(const TagArgs& /*args*/) { return kContinue; }

CommandResult NovelEngine::TagStop(const TagArgs& /*args*/) { return kHold; }

CommandResult NovelEngine::TagEnd(const TagArgs& /*args*/) {
  EndStory();
  return kHold;
}

void NovelEngine::EndStory() {
  ended = true;
  skipping = false;
  StopSoundMem(sound.CurrentMusic());
  music.clear();
  ReadMarks().Save();
}

CommandResult NovelEngine::TagSound(const TagArgs& args) {
  const std::string storage(args.Word("storage"));
  if (args.Word("knd") == "SE") sound.PlaySE(storage, args.Number("time"));
  else {
    sound.PlayBGM(storage);
    music = storage;
  }
  return kContinue;
}
