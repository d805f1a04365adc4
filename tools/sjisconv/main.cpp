// sjisconv: converts one UTF-8 text file (LF line ends) into the Shift-JIS (CP932), CR LF
// form the game reads. Usage: sjisconv <input> <output>. Exits non-zero, naming the file and
// line, on a character CP932 cannot hold, on malformed UTF-8 and on any CR in the input;
// the output is then left untouched, so a failed build never leaves a half-converted file.
// "sjisconv --escape-source <input.cpp> <output.cpp>" instead writes a C++ source with its
// non-ASCII characters as Shift-JIS octal escapes, for compilers without a Shift-JIS
// execution character set.

#include "SjisConverter.h"
#include "SourceEscaper.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

// Reads the whole file as bytes; false when it cannot be opened or read.
bool ReadFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes through a temporary file and a rename, so readers never see a partial output.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

}  // namespace

int main(const int argc, char** argv)
{
    const bool escapeSource = argc == 4 && std::string(argv[1]) == "--escape-source";
    if (argc != 3 && !escapeSource) {
        std::cerr << "usage: sjisconv <input.utf8> <output.sjis>\n"
                     "       sjisconv --escape-source <input.cpp> <output.cpp>\n";
        return 2;
    }
    const std::string input = argv[argc - 2];
    const std::string output = argv[argc - 1];

    std::string text;
    if (!ReadFile(input, text)) {
        std::cerr << input << ": cannot read\n";
        return 1;
    }
    const SjisConverter converter;
    std::string converted;
    const SjisConverter::Result result =
        escapeSource ? EscapeNonAscii(converter, text, converted) : converter.Convert(text, converted);
    if (result.failure != SjisConverter::Failure::None) {
        std::cerr << input << ':' << result.line << ": " << SjisConverter::Describe(result.failure) << '\n';
        return 1;
    }
    if (!WriteFile(output, converted)) {
        std::cerr << output << ": cannot write\n";
        return 1;
    }
    return 0;
}
