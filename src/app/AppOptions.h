/// @file The executable's command line.
#pragma once

#include <optional>
#include <string>

namespace app {

/// What the player or a tool asked for on the command line.
struct AppOptions {
  bool headless = false;
  int frames = 0;  // 0: run until quit (or until the script ends); at most c_MaxScriptFrames
  float fixedDt = 1.0f / 60.0f;  // a finite number of seconds from 0.0001 to 1
  std::string dataDir;
  std::string script;
  std::string dumpState;
  std::string screenshot;
  /// The level the level viewer (`--demo level`) shows; the game itself does not use it yet
  /// (parsing warns that it changes nothing there).
  std::optional<int> level;
  /// The level viewer's level list; none: the one the remote settings pick.
  std::optional<int> levelList;
  /// The level viewer's level setup, by asset path, instead of the list's.
  std::string levelSetup;
  /// Which demo scene to show instead of the game ("engine", "structures", "level"); empty for
  /// none.
  std::string demo;
  /// Straight into building on the test shape, with every input mode on the debug overlay.
  bool sandbox = false;
  /// What the sandbox adds within reach of its base (`--sandbox NAME`, a name of
  /// SandboxContents()); empty for the bare base.
  std::string sandboxContent;
};

/// Parses argv. Answers the options, or an exit code when parsing ended the run (--help, or an
/// error already printed: a value out of range, nan or inf, an unknown option; 2 for a sandbox
/// content name the sandbox does not know).
struct ParsedOptions {
  AppOptions options;
  std::optional<int> exitCode;
};
ParsedOptions ParseOptions(int argc, const char* const* argv);

/// The exit status of a run asked for a sandbox content that does not exist.
inline constexpr int c_UnknownSandboxContentExit = 2;

}  // namespace app
