/*
 * Binds each command-line option to a field of AppOptions, so one parse call checks the values and
 * fills the struct, while an option not given leaves its field's default.
 */
#include "AppOptions.h"

#include <CLI/CLI.hpp>

namespace app {

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  CLI::App cli{"Linkspire: build a tower of nodes and links, climb to the goal."};
  ParsedOptions parsed;
  AppOptions& o = parsed.options;
  cli.add_flag("--headless", o.headless, "Run without a window, with a fixed frame delta");
  cli.add_option("--frames", o.frames, "Stop after N frames (0: run until quit)")->check(CLI::NonNegativeNumber);
  cli.add_option("--fixed-dt", o.fixedDt, "Frame delta of headless runs, in seconds")
      ->check(CLI::Range(0.0001f, 1.0f));
  cli.add_option("--data-dir", o.dataDir, "Folder for preferences and saved files");
  cli.add_option("--script", o.script, "Play an automation script (see the README)");
  cli.add_option("--dump-state", o.dumpState, "Write the game's state as JSON when the run ends");
  cli.add_option("--screenshot", o.screenshot, "Save a PNG of the last frame when the run ends");
  // Stays empty when not given, so level 0 can be told from no choice.
  cli.add_option("--level", o.level, "Start at this level index")->check(CLI::NonNegativeNumber);
  cli.add_option("--demo", o.demo,
                 "Show a demo scene instead of the game: engine (the default) or structures")
      ->expected(0, 1)
      ->default_str("engine")
      ->check(CLI::IsMember({"engine", "structures"}));
  // excludes() looks options up by name and throws if one is not defined yet, so --demo and
  // --level must be added first.
  cli.add_flag("--sandbox", o.sandbox, "Build freely on the test shape: no level, a large node supply")
      ->excludes("--demo")
      ->excludes("--level");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help also arrives here as an exception: exit() prints the text and returns 0, or a nonzero
    // code for real errors.
    parsed.exitCode = cli.exit(error);
  }
  return parsed;
}

}  // namespace app
