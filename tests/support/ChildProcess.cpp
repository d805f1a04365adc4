/*
 * Runs a registered function as the only test of a fresh process of this same binary. RunInChild
 * starts that process through the shell, where SetUpChildRun looks the name up, wraps the body in
 * a ChildTest and narrows the filter to it. The exit status carries the result back.
 */
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

namespace testsupport {

namespace {

// Being local to the function, the map exists by the first registration, even one made during
// static initialisation.
std::map<std::string, ChildBody>& Bodies() {
  static std::map<std::string, ChildBody> bodies;
  return bodies;
}

constexpr const char* kChildFlag = "--child";
constexpr const char* kChildSuite = "Child";

class ChildTest : public ::testing::Test {
 public:
  ChildTest(const ChildBody childBody, std::string childFolder) : body(childBody), folder(std::move(childFolder)) {}
  void TestBody() override {
    std::filesystem::current_path(folder);
    body(folder);
  }

 private:
  ChildBody body;
  std::string folder;
};

}  // namespace

bool RegisterChildBody(const char* name, const ChildBody body) {
  Bodies()[name] = body;
  return true;
}

bool RunInChild(const char* name, const std::string& folder) {
  // Resolved before the shell starts, as there the link would name the shell. Pass an absolute
  // folder: the child enters it twice, by cd and in TestBody.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string command = "cd '" + folder + "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + self + "' " +
                              kChildFlag + " " + name + " '" + folder + "' > child.log 2>&1";
  return std::system(command.c_str()) == 0;
}

bool SetUpChildRun(const int argc, char** argv) {
  if (argc != 4 || std::strcmp(argv[1], kChildFlag) != 0) return false;
  const auto found = Bodies().find(argv[2]);
  const ChildBody body = found != Bodies().end() ? found->second : nullptr;
  const std::string folder = argv[3];
  // The nonzero exit makes RunInChild return false for an unknown name.
  if (body == nullptr) {
    std::fprintf(stderr, "no child body named %s\n", argv[2]);
    std::exit(2);
  }
  ::testing::RegisterTest(kChildSuite, argv[2], nullptr, nullptr, __FILE__, __LINE__,
                          [=]() -> ::testing::Test* { return new ChildTest(body, folder); });
  GTEST_FLAG_SET(filter, std::string(kChildSuite) + "." + argv[2]);
  return true;
}

}  // namespace testsupport
