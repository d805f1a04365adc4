// velmora-script: dump FILE prints the commands the game parses from a script; check [DIR]
// reports every mistake it finds in DIR/*.txt and in the card and rival tables beside DIR.
// Exit status 0 nothing found, 1 found something, 2 bad arguments.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "FindingFormat.h"
#include "KitTextMeasure.h"
#include "ScriptCheck.h"
#include "ScriptDump.h"
#include "ScriptFolder.h"
#include "TableFolderCheck.h"

namespace {

constexpr int kExitFound = 1;
// Also the status when a script file or folder cannot be read, or no game data is found.
constexpr int kExitBadArguments = 2;

// Checks the named script folder, or the game's own scripts when dir is empty.
int Check(const std::string& dir, const std::string& data, const bool json, const bool measureText) {
  // The data folder matters only with a named dir; the game's own scripts bring their data with
  // them.
  const std::optional<ScriptFolder> folder = dir.empty() ? ReadGameScripts() : ReadScriptFolder(dir, data);
  if (!folder) {
    if (dir.empty())
      std::cerr << "velmora-script: no game data here, beside the program or installed (name a script folder)\n";
    else
      std::cerr << "velmora-script: cannot read the folder " << dir << "\n";
    return kExitBadArguments;
  }
  // Stays null when widths are not wanted or the font fails; CheckScripts is then given no
  // measure.
  std::unique_ptr<KitTextMeasure> measure;
  if (measureText) {
    measure = std::make_unique<KitTextMeasure>();
    if (!measure->Ready()) {
      // Only a notice: the other checks still run, and the exit status depends on the findings
      // alone.
      std::cerr << "velmora-script: the message font cannot be opened; text widths are not checked\n";
      measure.reset();
    }
  }
  Findings findings = CheckScripts(*folder, measure.get());
  // Appends to the same list, so table findings follow those of the scripts.
  CheckTablesBeside(*folder, findings);
  // Only the report goes to standard output and the notices go to standard error, so JSON output
  // can be piped straight into a parser.
  std::cout << (json ? FindingsAsJson(findings) : FindingsAsText(findings));
  return findings.empty() ? 0 : kExitFound;
}

}  // namespace

int main(const int argc, char** argv) {
  CLI::App app("Checks the story scripts and the card and rival tables, or shows what the game reads from a "
               "script.",
               "velmora-script");
  // Exactly one subcommand has to be given, so once dump is ruled out below, check is what was
  // asked for.
  app.require_subcommand(1);
  app.footer("Exit status: 0 nothing found; 1 check found something; 2 bad arguments or an unreadable file.");
  // The options hold references to these variables and fill them during the parse, so they must
  // live until it is done; their initial values are the defaults.
  std::string file;
  std::string encoding = "utf-8";
  CLI::App* const dump = app.add_subcommand(
      "dump", "prints the commands the game parses from FILE, one per line, as path:line: then T, L or X and the tokens");
  dump->add_option("FILE", file, "a script file (the game's Shift-JIS or a UTF-8 source)")->required();
  // Any other value fails the parse, which is why comparing with sjis alone is enough later.
  dump->add_option("--encoding", encoding, "utf-8 (default) or sjis, the tokens' own bytes")
      ->check(CLI::IsMember({"utf-8", "sjis"}));
  std::string dir;
  std::string data;
  std::string format = "text";
  bool noWidths = false;
  CLI::App* const check = app.add_subcommand(
      "check",
      "reports every mistake found in DIR/*.txt and, when they are there, in DIR/../data/cd.csv and ai.csv, "
      "as path:line:column: error|warning: message");
  check->add_option("DIR", dir,
                    "the script folder, such as the UTF-8 sources (default: the game's data/script, found as the "
                    "game finds its data and read loose or from data.dat)");
  check->add_option("--data", data, "with DIR: the data folder pictures and sounds are looked for in (default: DIR/..)");
  check->add_option("--format", format, "text (default) or json")->check(CLI::IsMember({"text", "json"}));
  check->add_flag("--no-widths", noWidths, "does not measure text against the message windows (needs no font)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Asking for help also arrives as a ParseError, with status 0. CLI11 has a separate code for
    // each kind of error, and they are all folded into 2 here; exit prints the message.
    return app.exit(e) == 0 ? 0 : kExitBadArguments;
  }
  if (dump->parsed()) {
    if (DumpFile(file, encoding == "sjis", std::cout)) return 0;
    std::cerr << "velmora-script: cannot read " << file << "\n";
    return kExitBadArguments;
  }
  // The flag says what to leave out, so it is turned round for measureText.
  return Check(dir, data, format == "json", !noWidths);
}
