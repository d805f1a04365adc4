#include "platform/KitState.h"

#include <iconv.h>

#include <cerrno>

namespace kit {

State& Get() {
  static State state;
  return state;
}

int NowMs() {
  const State& s = Get();
  if (s.headless) return s.clockMs;
  return static_cast<int>(SDL_GetTicks64());
}

std::string SjisToUtf8(const char* text, const size_t length) {
  // One converter for the process: opening iconv per call would allocate on every draw.
  static iconv_t converter = iconv_open("UTF-8", "CP932");
  std::string out;
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(text, length);
  out.resize(length * 3 + 4);
  char* in = const_cast<char*>(text);
  size_t inLeft = length;
  char* dst = out.data();
  size_t outLeft = out.size();
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  while (inLeft > 0) {
    if (iconv(converter, &in, &inLeft, &dst, &outLeft) != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) break;  // cannot happen: three output bytes per input byte is enough
    // An invalid or cut-off character: show a replacement mark and go on after it.
    static const char kReplacement[] = "\xEF\xBF\xBD";
    if (outLeft < 3) break;
    for (const char c : std::string(kReplacement)) {
      *dst++ = c;
      --outLeft;
    }
    ++in;
    --inLeft;
  }
  out.resize(out.size() - outLeft);
  return out;
}

void RecordDraw(const testdriver::DrawRecord& record) {
  State& s = Get();
  if (s.headless && s.driverOptions.record) s.draws.push_back(record);
}

void RecordSound(const testdriver::SoundRecord::Kind kind, const int handle, const std::string& path,
                 const int playType) {
  State& s = Get();
  if (!s.headless || !s.driverOptions.record) return;
  testdriver::SoundRecord record;
  record.kind = kind;
  record.handle = handle;
  record.path = path;
  record.playType = playType;
  record.atMs = s.clockMs;
  s.soundLog.push_back(record);
}

}  // namespace kit
