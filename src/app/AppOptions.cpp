/*
 * Turns argv into an AppOptions or an exit code, in three stages. CLI11 first fills the options
 * and runs each one's own check; then a rule that spans several options is tested; then the
 * sandbox name is looked up by hand. A failure at any stage returns early with exitCode set, so a
 * caller must look at exitCode before it uses the options.
 */
#include "AppOptions.h"

#include "automation/ScriptCommand.h"
#include "sandbox/SandboxContents.h"
#include "platform/log/Log.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace app {
namespace {

// A number from `min` to `max`. Unlike CLI::Range it refuses nan (which no comparison refuses)
// and reads the text itself as a double, so inf and out-of-range values never reach a float.
CLI::Validator FiniteRange(double min, double max) {
  const std::string range = fmt::format("{} to {}", min, max);
  // The lambda runs during parsing, after this function has returned, so it holds copies of the
  // bounds and the text.
  return CLI::Validator(
      [min, max, range](std::string& input) -> std::string {
        char* end = nullptr;
        const double value = std::strtod(input.c_str(), &end);
        // Text left over after the number is refused: "0.5s" stops at the "s". Empty text needs
        // its own test, because strtod then leaves `end` at the start, which is also the end.
        if (input.empty() || end != input.c_str() + input.size()) return "Value " + input + " is not a number";
        if (!std::isfinite(value)) return "Value " + input + " is not a finite number";
        if (value < min || value > max) return "Value " + input + " not in range " + range;
        return {};
      },
      "FLOAT in [" + range + "]");
}

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  CLI::App cli{"Linkspire: build a tower of nodes and links, climb to the goal."};
  ParsedOptions parsed;
  // CLI11 keeps references to these fields and writes through them in parse(), so `parsed` must
  // stay in place until then.
  AppOptions& o = parsed.options;
  cli.add_flag("--headless", o.headless, "Run without a window, with a fixed frame delta");
  cli.add_option("--frames", o.frames, "Stop after N frames (0: run until quit)")
      ->check(CLI::Range(0, c_MaxScriptFrames));
  cli.add_option("--fixed-dt", o.fixedDt, "Frame delta of headless runs, in seconds")
      ->check(FiniteRange(0.0001, 1.0));
  cli.add_option("--data-dir", o.dataDir, "Folder for preferences and saved files");
  cli.add_option("--script", o.script, "Play an automation script (see the README)");
  cli.add_option("--dump-state", o.dumpState, "Write the game's state as JSON when the run ends");
  cli.add_option("--screenshot", o.screenshot, "Save a PNG of the last frame when the run ends");
  cli.add_option("--level", o.level,
                 "The level index the level viewer shows (the game does not use it yet)")
      ->check(CLI::Range(0, std::numeric_limits<int>::max()));
  CLI::Option* levelList = cli.add_option("--level-list", o.levelList,
                                          "The level viewer's level list (default: the remote setting's)")
                               ->check(CLI::Range(0, 1000));
  CLI::Option* levelSetup =
      cli.add_option("--level-setup", o.levelSetup,
                     "The level viewer's level setup by asset path, e.g. LevelSetups/Exotic/Horizontal");
  // The value may be left out: a bare `--demo` stores "engine", while no `--demo` at all leaves
  // the string empty.
  cli.add_option("--demo", o.demo,
                 "Show a demo scene instead of the game: engine (the default), structures, or level (the "
                 "level viewer)")
      ->expected(0, 1)
      ->default_str("engine")
      ->check(CLI::IsMember({"engine", "structures", "level"}));
  std::string sandboxHelp = "Build freely on the test shape: no level, a large node supply; NAME adds content:";
  for (const SandboxContent& content : SandboxContents()) sandboxHelp += fmt::format(" {} ({}),", content.name, content.about);
  // Each entry ends in a comma, so the last one becomes the full stop; with no entries it replaces
  // the colon.
  sandboxHelp.back() = '.';
  // excludes() looks its options up by name, so `--demo` and `--level` must be added before this
  // one.
  CLI::Option* sandbox = cli.add_option("--sandbox", o.sandboxContent, sandboxHelp)
                             ->expected(0, 1)
                             ->type_name("[NAME]")
                             ->excludes("--demo")
                             ->excludes("--level");
  try {
    cli.parse(argc, argv);
    // Needs the parsed `--demo`, so it comes after parse(); thrown inside the try, it is reported
    // like any other parse error. `--level-list 3` alone fails, with `--demo level` it passes.
    if ((levelList->count() > 0 || levelSetup->count() > 0) && o.demo != "level") {
      throw CLI::ValidationError("--level-list and --level-setup", "only the level viewer (--demo level) takes them");
    }
  } catch (const CLI::ParseError& error) {
    // `--help` arrives here too, with exit code 0: a set exitCode, not a non-zero one, means the
    // run is over.
    parsed.exitCode = cli.exit(error);
    return parsed;
  }
  // A bare `--sandbox` leaves sandboxContent empty, so only the count tells that it was given.
  o.sandbox = sandbox->count() > 0;
  if (o.sandbox && !o.sandboxContent.empty() && FindSandboxContent(o.sandboxContent) == nullptr) {
    platform::Log::Error("Unknown sandbox content '{}'; the sandbox knows: {}", o.sandboxContent,
                         SandboxContentNames());
    parsed.exitCode = c_UnknownSandboxContentExit;
    return parsed;
  }
  // Tests that a level was given, not its value, so `--level 0` warns too; the run still goes on.
  if (o.level && o.demo != "level") {
    platform::Log::Warning("--level {} is not used yet outside the level viewer (--demo level): the game starts as it would without it",
                           *o.level);
  }
  return parsed;
}

}  // namespace app
