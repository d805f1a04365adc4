// What the game offers the people who write its scripts, switched on from the command line and
// never shown to players.
#pragma once

struct WriterTools {
  bool reloadKey = false;     // F5 reads the scripts again and plays the page again
  bool watchScripts = false;  // a changed script file is read again on its own
};
