// Parts of a test that must run in a process of their own (a second start of the program, which
// must find only what the first left on disk): the test main runs a registered body as the only
// test of a new process of this binary.
#pragma once

#include <string>

namespace testsupport {

// A body run in a child process, in the folder it is given (its working directory); it asserts
// as a test does.
using ChildBody = void (*)(const std::string& folder);

// Registers body under name; returns true, so that a namespace-scope constant can register it.
bool RegisterChildBody(const char* name, ChildBody body);

// Runs the body registered under name in a new process of this binary, headless, in folder;
// true when it passed. Its output goes to child.log in folder.
bool RunInChild(const char* name, const std::string& folder);

// For the test main: when the command line asks for a child's body ("--child NAME FOLDER"), makes
// it the only test of this run and returns true.
bool SetUpChildRun(int argc, char** argv);

}  // namespace testsupport
