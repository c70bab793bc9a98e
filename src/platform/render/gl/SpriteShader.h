/// @file The built-in shader of the 2D draw path: picture times vertex colour.
#pragma once

#include "platform/render/device/RenderDevice.h"

namespace platform {

/// Bodies of the sprite shader (no version header). Both picture and colour are premultiplied.
ShaderSource SpriteShaderSource();

}  // namespace platform
