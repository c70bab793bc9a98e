/// @file The overlay's view of the debug panel registry: actions as buttons, switches as check
/// boxes, options as field widgets.
#pragma once

namespace platform {

class DeferredChanges;

/// Draws every category of DebugPanel as a collapsing header in the current ImGui window. Button
/// presses and edits are queued on `changes`.
void DrawDebugPanels(DeferredChanges& changes);

}  // namespace platform
