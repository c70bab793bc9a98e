/// @file Source of the built-in shader of full-screen mask passes.
#pragma once

#include "platform/render/device/RenderDevice.h"

namespace platform {

/// "screen-mask": paints `texture(u_Texture) * u_Color` where the mask (u_Mask) is clear, and
/// nothing where the mask is opaque: with a dark u_Color, the mask's shapes are what stays lit
/// (a soft-edged mask shape gives a soft edge of light).
ShaderSource ScreenMaskShaderSource();

}  // namespace platform
