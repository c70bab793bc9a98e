/// @file Visibility and FadeInfo: where a package screen is in its fades.
#pragma once

namespace Korvan::Pattern {

/// A screen's place between hidden and shown.
enum class Visibility { Hidden = 0, FadingIn = 1, Visible = 2, FadingOut = 3 };

/// The fade a screen is running: from the alpha it had to 1 (in) or 0 (out).
struct FadeInfo {
  float source = 0.0f;
  float target = 0.0f;
  bool isFadeIn = false;
};

}  // namespace Korvan::Pattern
