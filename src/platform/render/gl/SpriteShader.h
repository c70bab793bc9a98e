/// @file The built-in shader of the 2D draw path: picture times vertex colour.
#pragma once

#include "platform/render/device/RenderDevice.h"

namespace platform {

/// Bodies of the sprite shader (no version header). Both picture and colour are premultiplied;
/// texture coordinates go through the material's "u_Texture_ST" (scale xy, offset zw), so a
/// repeating picture tiles and scrolls without new vertices.
ShaderSource SpriteShaderSource();

}  // namespace platform
