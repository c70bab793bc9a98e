/// @file Source of the built-in shader that darkens the screen outside a mask of lights.
#pragma once

#include "platform/render/device/RenderDevice.h"

namespace platform {

/// "light-mask", a full-screen pass. Its mask (`_Mask`, unit 1) holds the lights as coverage in
/// alpha (lights drawn additively, so overlaps add up). Where the mask is clear the screen takes
/// `_DarkColor`; where it is full the picture shows as it is; the band between, the falling edge
/// of each light, is tinted `_RangeColor`. `_HeightToWidth` (screen width over height) keeps a
/// faint vignette round on any screen. Colours arrive premultiplied, like every material colour.
ShaderSource LightMaskShaderSource();

}  // namespace platform
