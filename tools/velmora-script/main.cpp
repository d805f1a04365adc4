// velmora-script: dump FILE prints the commands the game parses from a script; check [DIR]
// reports every mistake it finds in DIR/*.txt. Exit status 0 nothing found, 1 found something,
// 2 bad arguments.
#include <cstdio>
#include <iostream>
#include <string>

#include "ScriptCheck.h"
#include "ScriptDump.h"
#include "ScriptFolder.h"

namespace {

int Usage() {
  std::cerr << "usage: velmora-script dump FILE\n"
               "       velmora-script check [DIR]   (default: the game's data/script)\n";
  return 2;
}

int Check(const std::string& dir) {
  const std::optional<ScriptFolder> folder = ReadScriptFolder(dir);
  if (!folder) {
    std::cerr << "velmora-script: cannot read the folder " << dir << "\n";
    return 2;
  }
  const Findings findings = CheckScripts(*folder);
  for (const Finding& f : findings) std::cout << f.shown << ":" << f.line << ": " << f.message << "\n";
  return findings.empty() ? 0 : 1;
}

}  // namespace

int main(const int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "dump" && argc == 3) {
    if (DumpFile(argv[2], std::cout)) return 0;
    std::cerr << "velmora-script: cannot read " << argv[2] << "\n";
    return 2;
  }
  if (command == "check" && argc <= 3) return Check(argc == 3 ? argv[2] : DefaultScriptFolder());
  return Usage();
}
