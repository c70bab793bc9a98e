/// @file Easing functions: how a tween's progress in time maps to progress in value.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace platform {

/// Standard easing shapes (Penner's equations), plus flashes that blink between start and end.
enum class Ease {
  LINEAR,
  IN_SINE,
  OUT_SINE,
  IN_OUT_SINE,
  IN_QUAD,
  OUT_QUAD,
  IN_OUT_QUAD,
  IN_CUBIC,
  OUT_CUBIC,
  IN_OUT_CUBIC,
  IN_QUART,
  OUT_QUART,
  IN_OUT_QUART,
  IN_QUINT,
  OUT_QUINT,
  IN_OUT_QUINT,
  IN_EXPO,
  OUT_EXPO,
  IN_OUT_EXPO,
  IN_CIRC,
  OUT_CIRC,
  IN_OUT_CIRC,
  IN_BACK,
  OUT_BACK,
  IN_OUT_BACK,
  IN_BOUNCE,
  OUT_BOUNCE,
  IN_OUT_BOUNCE,
  IN_ELASTIC,
  OUT_ELASTIC,
  IN_OUT_ELASTIC,
  FLASH,
  IN_FLASH,
  OUT_FLASH,
  IN_OUT_FLASH,
};

/// Every ease's upper-case name, in the enum's order: the one list data files and authored
/// fields both use.
inline constexpr std::array<const char*, 35> c_EaseNames = {
    "LINEAR",         "IN_SINE",   "OUT_SINE",   "IN_OUT_SINE",   "IN_QUAD",      "OUT_QUAD",
    "IN_OUT_QUAD",    "IN_CUBIC",  "OUT_CUBIC",  "IN_OUT_CUBIC",  "IN_QUART",     "OUT_QUART",
    "IN_OUT_QUART",   "IN_QUINT",  "OUT_QUINT",  "IN_OUT_QUINT",  "IN_EXPO",      "OUT_EXPO",
    "IN_OUT_EXPO",    "IN_CIRC",   "OUT_CIRC",   "IN_OUT_CIRC",   "IN_BACK",      "OUT_BACK",
    "IN_OUT_BACK",    "IN_BOUNCE", "OUT_BOUNCE", "IN_OUT_BOUNCE", "IN_ELASTIC",   "OUT_ELASTIC",
    "IN_OUT_ELASTIC", "FLASH",     "IN_FLASH",   "OUT_FLASH",     "IN_OUT_FLASH",
};
static_assert(static_cast<int>(Ease::IN_OUT_FLASH) + 1 == static_cast<int>(c_EaseNames.size()));

/// The overshoot of the back eases (about 10 % past the end) and the default elastic amplitude.
inline constexpr float c_DefaultOvershoot = 1.70158f;

/// Eased progress for `t` in [0, 1] (clamped; NaN reads as 0). Every ease gives 0 at 0 and 1 at 1,
/// except an even flash count, which ends back at 0.
///
/// `overshootOrAmplitude` is the back eases' overshoot and the elastic eases' amplitude (below 1
/// counts as 1). `period` is the elastic period in units of the whole tween (0 picks 0.3, or 0.45
/// for IN_OUT_ELASTIC), and for the flash eases the number of one-way trips between start and end
/// (rounded; below 1 counts as 1): FLASH goes linearly, IN_/OUT_/IN_OUT_FLASH ease each trip
/// with a quadratic in / out / in-out.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = c_DefaultOvershoot,
                   float period = 0.0f);

/// The upper-case name, as in data files ("OUT_QUAD").
const char* ToString(Ease ease);
/// The ease named `text` exactly as ToString writes it; nullopt for anything else.
std::optional<Ease> EaseFromString(std::string_view text);

}  // namespace platform
