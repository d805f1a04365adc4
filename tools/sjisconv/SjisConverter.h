#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

// Turns UTF-8 text with LF line ends into the game's own text form: Shift-JIS (CP932)
// with CR LF line ends. Data files are authored as UTF-8 so that diffs stay readable;
// the game's readers only ever see the converted form.
class SjisConverter {
public:
    enum class Failure { None, CarriageReturn, InvalidUtf8, NotRepresentable, NoConverter };

    struct Result {
        Failure failure = Failure::None;
        int line = 0;  // 1-based line of the failure; 0 when nothing failed
    };

    SjisConverter();
    ~SjisConverter();
    SjisConverter(const SjisConverter&) = delete;
    SjisConverter& operator=(const SjisConverter&) = delete;

    // Converts the whole text into out (replaced); on failure out holds the lines before the bad one.
    Result Convert(std::string_view utf8, std::string& out) const;

    // The message a failure is reported with, without the "file:line: " prefix.
    static const char* Describe(Failure failure);

private:
    // Converts one line (without its LF) and appends it to out; false when iconv refuses it.
    bool AppendLine(std::string_view line, std::string& out) const;

    iconv_t cd;
};
