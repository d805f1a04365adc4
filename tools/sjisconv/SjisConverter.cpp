#include "SjisConverter.h"

#include "Utf8.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// iconv_open reports failure with the handle value (iconv_t)-1.
bool IsOpen(const iconv_t cd)
{
    return cd != reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));
}

}  // namespace

SjisConverter::SjisConverter() : cd(iconv_open("CP932", "UTF-8")) {}

SjisConverter::~SjisConverter()
{
    if (IsOpen(cd)) iconv_close(cd);
}

const char* SjisConverter::Describe(const Failure failure)
{
    switch (failure) {
    case Failure::None: return "converted";
    case Failure::CarriageReturn: return "carriage return in input (line ends must be LF only)";
    case Failure::InvalidUtf8: return "invalid UTF-8";
    case Failure::NotRepresentable: return "character not representable in Shift-JIS";
    case Failure::NoConverter: return "this system's iconv cannot convert UTF-8 to CP932";
    }
    return "unknown failure";
}

SjisConverter::Result SjisConverter::Convert(std::string_view utf8, std::string& out) const
{
    out.clear();
    if (!IsOpen(cd)) return {Failure::NoConverter, 0};
    // An editor's byte order mark is an encoding marker, not text: the game must not see it.
    if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());

    int lineNumber = 0;
    while (!utf8.empty()) {
        ++lineNumber;
        const std::size_t lf = utf8.find('\n');
        const std::string_view line = utf8.substr(0, lf);
        // A CR in the source would become half of a doubled line end, or a stray byte the
        // script reader keeps as a glyph; the source must stay LF-only.
        if (line.find('\r') != std::string_view::npos) return {Failure::CarriageReturn, lineNumber};
        if (!IsValidUtf8(line)) return {Failure::InvalidUtf8, lineNumber};
        if (!AppendLine(line, out)) return {Failure::NotRepresentable, lineNumber};
        if (lf == std::string_view::npos) break;  // last line without LF: kept without a line end
        out += "\r\n";
        utf8.remove_prefix(lf + 1);
    }
    return {};
}

bool SjisConverter::AppendLine(const std::string_view line, std::string& out) const
{
    // CP932 never takes more bytes than UTF-8 for the same character (at most 2 against 1-4).
    std::string buffer(line.size(), '\0');
    char* in = const_cast<char*>(line.data());
    std::size_t inLeft = line.size();
    char* dst = buffer.data();
    std::size_t dstLeft = buffer.size();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // every line starts from the initial state
    if (iconv(cd, &in, &inLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1)) return false;
    out.append(buffer.data(), buffer.size() - dstLeft);
    return true;
}
