/// @file The overlay's numbers: frame rate and frame-time graph, draw calls, live objects and the
/// time scale.
#pragma once

namespace platform {

class FrameStats;
class RenderDevice;

/// Draws the stats into the current ImGui window. `device` may be null (no renderer yet). The
/// time scale slider writes Time::timeScale at once: it is a plain value read at the next frame.
void DrawStats(const FrameStats& frames, const RenderDevice* device);

}  // namespace platform
