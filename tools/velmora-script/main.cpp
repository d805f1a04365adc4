// velmora-script: dump FILE prints the commands the game parses from a script; check [DIR]
// reports every mistake it finds in DIR/*.txt and in the card and rival tables beside DIR.
// Exit status 0 nothing found, 1 found something, 2 bad arguments.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>

#include "ScriptCheck.h"
#include "ScriptDump.h"
#include "ScriptFolder.h"
#include "TableFolderCheck.h"

namespace {

constexpr int kExitFound = 1;
constexpr int kExitBadArguments = 2;

// Checks the named script folder, or the game's own scripts when dir is empty.
int Check(const std::string& dir) {
  const std::optional<ScriptFolder> folder = dir.empty() ? ReadGameScripts() : ReadScriptFolder(dir);
  if (!folder) {
    if (dir.empty())
      std::cerr << "velmora-script: no game data here, beside the program or installed (name a script folder)\n";
    else
      std::cerr << "velmora-script: cannot read the folder " << dir << "\n";
    return kExitBadArguments;
  }
  Findings findings = CheckScripts(*folder);
  CheckTablesBeside(*folder, findings);
  for (const Finding& f : findings) std::cout << f.shown << ":" << f.line << ": " << f.message << "\n";
  return findings.empty() ? 0 : kExitFound;
}

}  // namespace

int main(const int argc, char** argv) {
  CLI::App app("Checks the story scripts and the card and rival tables, or shows what the game reads from a "
               "script.",
               "velmora-script");
  app.require_subcommand(1);
  app.footer("Exit status: 0 nothing found; 1 check found something; 2 bad arguments or an unreadable file.");
  std::string file;
  CLI::App* const dump = app.add_subcommand("dump", "prints the commands the game parses from FILE, one per line");
  dump->add_option("FILE", file, "a script file")->required();
  std::string dir;
  CLI::App* const check = app.add_subcommand(
      "check",
      "reports every mistake found in DIR/*.txt and, when they are there, in DIR/../data/cd.csv and ai.csv, "
      "as path:line: message");
  check->add_option("DIR", dir,
                    "the script folder (default: the game's data/script, found as the game finds its data and "
                    "read loose or from data.dat)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : kExitBadArguments;
  }
  if (dump->parsed()) {
    if (DumpFile(file, std::cout)) return 0;
    std::cerr << "velmora-script: cannot read " << file << "\n";
    return kExitBadArguments;
  }
  return Check(dir);
}
