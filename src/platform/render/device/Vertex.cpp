/// @file Colour packing for vertices.
#include "platform/render/device/Vertex.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Colours are packed with red in the lowest byte and alpha in the highest, and unpacking reverses
// the shifts without undoing the premultiplication.
uint32_t ToByte(float value) {
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  // Rounds to nearest: 0.5 gives 127.5, stored as 128.
  return static_cast<uint32_t>(std::lround(clamped * 255.0f));
}

}  // namespace

uint32_t PackPremultiplied(const glm::vec4& straight) {
  // Clamped before multiplying, so an alpha above 1 cannot brighten the colour.
  const float a = std::clamp(straight.a, 0.0f, 1.0f);
  return ToByte(straight.r * a) | (ToByte(straight.g * a) << 8) | (ToByte(straight.b * a) << 16) |
         (ToByte(a) << 24);
}

glm::vec4 UnpackColor(uint32_t packed) {
  return {static_cast<float>(packed & 0xFFu) / 255.0f,
          static_cast<float>((packed >> 8) & 0xFFu) / 255.0f,
          static_cast<float>((packed >> 16) & 0xFFu) / 255.0f,
          static_cast<float>((packed >> 24) & 0xFFu) / 255.0f};
}

}  // namespace platform
