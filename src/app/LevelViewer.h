/// @file The level viewer (`--demo level`): one generated level shown whole, for the designers.
#pragma once

#include <optional>
#include <string>

namespace platform {
class Scene;
}

namespace app {

/// Which level the viewer builds.
struct LevelViewerRequest {
  /// The level index, from 0.
  int level = 0;
  /// The level list to take the setup from; none: the one the remote settings pick.
  std::optional<int> list;
  /// A level setup to use instead of the list's (an exotic, horizontal or bonus one), by path.
  std::string setupPath;
};

/// Registers the viewer as a scene for `request`; answers its build index.
int RegisterLevelViewerScene(const LevelViewerRequest& request);

/// Builds the level the way a load does (the level's template copied, generated with its setup
/// and initialised: starting structure, goal, objective shape), through the game's own managers,
/// then frames all of it: the camera zooms out to the whole level, every collider is outlined
/// (lethal ones in red), power-up slots and the power-ups asked for are marked (special slots
/// apart), and a caption names the level, its setup and its hash. Answers false (logged) when
/// the level could not be built.
bool BuildLevelViewerScene(const LevelViewerRequest& request);

}  // namespace app
