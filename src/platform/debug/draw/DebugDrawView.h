/// @file Draws the DebugDraw shapes over the game with ImGui's background draw list.
#pragma once

#include "platform/render/camera/CameraView.h"

#include <glm/vec2.hpp>

namespace platform {

/// Draws every current debug shape, mapping world to screen through `camera` and screen pixels
/// to ImGui units by dividing by `pixelScale`. Call between ImGui::NewFrame and ImGui::Render.
void DrawDebugShapes(const CameraView& camera, glm::vec2 pixelScale);

}  // namespace platform
