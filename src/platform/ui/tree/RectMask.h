/// @file RectMask: clips the drawing and the touches of an element's children to its rectangle.
#pragma once

#include "platform/scene/Component.h"

namespace platform::ui {

/// Children (and the element itself) are drawn only inside this element's rectangle (a scissor
/// rectangle around it on screen) and only catch touches there. Scroll views put it on their
/// viewport. Masks inside masks clip to the overlap.
class RectMask : public platform::Component {};

}  // namespace platform::ui
