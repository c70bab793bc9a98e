/// @file Tween shortcuts for UI rectangles: slide by anchored position, grow by size.
#pragma once

#include "platform/tween/Tween.h"

#include <glm/vec2.hpp>

namespace platform::ui {

class RectTransform;

namespace Tweens {

/// Slides the element's anchored position to `end` (screens slide in with this). Bound to the
/// element: it stops when the element is destroyed. UI motion usually wants .SetUnscaled().
platform::Tween DOAnchorPos(RectTransform& target, glm::vec2 end, float duration);
/// Animates the size delta (the size, for point-anchored elements).
platform::Tween DOSizeDelta(RectTransform& target, glm::vec2 end, float duration);

}  // namespace Tweens
}  // namespace platform::ui
