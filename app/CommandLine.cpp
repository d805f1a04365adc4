/*
 * Defines the options on a CLI11 app, parses argv into the caller's options and turns the outcome
 * into an exit status or -1. Help, version and mistakes all leave the parser as exceptions, and
 * the catch blocks choose the stream and the status. The usage line after a mistake is built from
 * the same app, so it covers the writers' options too.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <ostream>

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "unknown"
#endif

namespace {

constexpr int kExitBadArguments = 2;

constexpr const char* kDescription =
    "Velmora: a deck-building card game framed by a visual novel. Without options the window\n"
    "opens as it was left, and the data is looked for in the working directory, beside the\n"
    "program, then where it is installed.";
constexpr const char* kFooter =
    "Settings, the match record, read marks, the save file and the last run's log lie in the\n"
    "XDG folders; velmora(6) tells where. Exit status: 0 after play, --help or --version; 1 when\n"
    "no window can be opened; 2 for an option or --data folder it cannot use.";

// "velmora [--a] [--b DIR] ..." from the options as defined, so it never lags behind them.
std::string ShortUsage(const CLI::App& app) {
  std::string usage = "usage: " + app.get_name();
  for (const CLI::Option* option : app.get_options()) {
    usage += " [" + option->get_name();
    // Only an option that takes a value shows its type: --data gives "[--data DIR]", while a flag
    // such as --windowed gives "[--windowed]".
    if (option->get_type_size() != 0 && option->get_items_expected_max() != 0 && !option->get_type_name().empty())
      usage += " " + option->get_type_name();
    usage += "]";
  }
  return usage;
}

}  // namespace

int ParseCommandLine(const int argc, const char* const* argv, CommandLine& options, std::ostream& out,
                     std::ostream& err) {
  CLI::App app(kDescription, "velmora");
  app.footer(kFooter);
  app.set_version_flag("--version", std::string("velmora ") + VELMORA_VERSION, "print the version and exit");
  app.get_formatter()->column_width(16);
  // The callback writes straight into options during parsing, so after a nonzero mistake status
  // options may already be partly filled. The returned pointer is kept for the count check after
  // the parse.
  CLI::Option* const windowed = app.add_flag_callback(
      "--windowed", [&options] { options.window = WindowChoice::Windowed; }, "open in a window this time");
  CLI::Option* const fullscreen = app.add_flag_callback(
      "--fullscreen", [&options] { options.window = WindowChoice::Fullscreen; }, "open in full screen this time");
  app.add_option("--data", options.dataFolder,
                 "read the game's data from DIR (a folder holding data.dat\nor data/, or a data folder itself)")
      ->type_name("DIR");
  AddDevOptions(app, options.dev);
  try {
    app.parse(argc, argv);
    // Checked here rather than by the parser, whose help would print the rule in the option's column.
    if (windowed->count() > 0 && fullscreen->count() > 0)
      throw CLI::ValidationError("--windowed and --fullscreen", "choose one of them");
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::CallForVersion&) {
    out << "velmora " << VELMORA_VERSION << "\n";
    return 0;
  } catch (const CLI::ParseError& e) {
    // CLI11 derives its help and version exceptions from ParseError as well, so this handler must
    // stay last or both would be reported as mistakes.
    err << "velmora: " << e.what() << "\n" << ShortUsage(app) << "\n";
    return kExitBadArguments;
  }
  return -1;
}
