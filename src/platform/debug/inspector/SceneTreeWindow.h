/// @file The overlay's scene inspector: root objects, their children, components and fields.
#pragma once

namespace platform {

class DeferredChanges;

/// Draws the active scene and the scene of objects that outlive loads as trees in the current
/// ImGui window: objects (with their active switch), then their components (with their enabled
/// switch and field widgets). Edits are queued on `changes` and reach components through Refs.
void DrawSceneTree(DeferredChanges& changes);

}  // namespace platform
