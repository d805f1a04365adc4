/*
 * Copies ASCII bytes through and sends each run of other bytes to the converter, writing the
 * result as octal escapes. When a run fails, out keeps what was written before it.
 */
#include "SourceEscaper.h"

#include <cstdio>

SjisConverter::Result EscapeNonAscii(const SjisConverter& converter, const std::string_view utf8, std::string& out)
{
    out.clear();
    int line = 1;
    size_t i = 0;
    while (i < utf8.size()) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            line += byte == '\n' ? 1 : 0;
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        // A run of non-ASCII characters holds no line end, so converting it adds no CR.
        size_t end = i;
        while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) >= 0x80) ++end;
        std::string sjis;
        SjisConverter::Result result = converter.Convert(utf8.substr(i, end - i), sjis);
        if (result.failure != SjisConverter::Failure::None) {
            // The converter saw only this run, so its line number does not count from the start of
            // the file.
            result.line = line;
            return result;
        }
        for (const char c : sjis) {
            char escape[5];
            // The cast keeps high bytes from turning negative: 0x82 is written as \202.
            std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned char>(c));
            out += escape;
        }
        i = end;
    }
    return {};
}
