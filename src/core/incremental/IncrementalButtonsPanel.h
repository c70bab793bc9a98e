/// @file IncrementalButtonsPanel: the main menu's row of upgrade buttons and its coin label.
#pragma once

namespace platform {
class SceneObject;
}

/// Builds, under a screen, the three upgrade buttons (start nodes, income, base structure) with
/// their price or free-video badge, their handler, and the coin balance in the top corner.
struct IncrementalButtonsPanel {
  /// The video offer rule the handler uses.
  static constexpr const char* c_RVStepDataAsset = "Incremental/RVStepData";

  /// Adds the row and the balance to `screen`; returns the row.
  static platform::SceneObject* Add(platform::SceneObject& screen);
};
