/// @file PowerUpLooks: the power-ups' pictures, drawn by code in the game's flat look.
#pragma once

#include "platform/render/texture/Image.h"

namespace platform {
class TextureLibrary;
}

/// The pick-ups' faces: a node in a bubble (extra nodes), a bomb with a lit fuse, a burst star
/// of little nodes (shrapnel), a truss bar (platform), a swirl ring (no-gravity zone) and the
/// zone's soft field. Coins use the built-in "coin".
namespace PowerUpLooks {

inline constexpr const char* c_NodeBubble = "powerup-nodes";
inline constexpr const char* c_Bomb = "powerup-bomb";
inline constexpr const char* c_Burst = "powerup-shrapnel";
inline constexpr const char* c_Truss = "powerup-platform";
inline constexpr const char* c_Swirl = "powerup-nogravity";
inline constexpr const char* c_Field = "powerup-field";

platform::Image NodeBubble(int size);
platform::Image Bomb(int size);
platform::Image Burst(int size);
platform::Image Truss(int size);
platform::Image Swirl(int size);
platform::Image Field(int size);

/// Uploads every picture not yet in `textures`.
void AddTo(platform::TextureLibrary& textures);

}  // namespace PowerUpLooks
