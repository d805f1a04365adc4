// The checker's findings written out: one line each for people and editors, or JSON for tools.
#pragma once

#include <string>

#include "ScriptCheck.h"

// "path:line:column: error: message" or "... warning: ...", one line each.
std::string FindingsAsText(const Findings& findings);
// A JSON array of objects with file, line, column, severity ("error" or "warning") and message.
std::string FindingsAsJson(const Findings& findings);
