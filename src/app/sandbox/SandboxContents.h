/// @file The sandbox's content names: what `linkspire --sandbox NAME` adds to the building ground.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform {
class Scene;
}

namespace app {

/// One named set of pieces the sandbox can put within reach of its base, to try a part of the
/// game by hand or from a script without playing a level to it.
struct SandboxContent {
  /// The name given after `--sandbox`.
  const char* name;
  /// Adds the pieces to the game scene; runs after the sandbox's own part, so the ground, the
  /// base and the level manager are there.
  void (*add)(platform::Scene& scene);
  /// One line for the command line's help.
  const char* about;
  /// The content needs the power-ups and the fever in the scene (added before it); the bare
  /// sandbox has neither, so its tower grows only by the nodes placed.
  bool powerUps;
};

/// Every content the sandbox offers, in the order the help lists them.
std::span<const SandboxContent> SandboxContents();
/// The content of that name; null for a name the sandbox does not know.
const SandboxContent* FindSandboxContent(std::string_view name);
/// The known names, comma separated, for messages.
std::string SandboxContentNames();

}  // namespace app
