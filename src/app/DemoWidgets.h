/// @file What the demo scenes' captions share: their canvas's size and their labels' inset.
#pragma once

#include <glm/vec2.hpp>

namespace app {

/// The demos' canvases are laid out at twice the game screens' reference size.
inline constexpr glm::vec2 c_DemoReferenceResolution{1080.0f, 1920.0f};
/// A demo label stands this far in from the sides (x) and the top and bottom (y) of its box.
inline constexpr glm::vec2 c_DemoCaptionInset{16.0f, 8.0f};

}  // namespace app
