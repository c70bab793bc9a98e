/// @file The sky's pictures, drawn by code: clouds, birds, balloons, airships, stars, a planet, a
/// comet, a satellite; the soft disc lights are drawn with; a repeating water surface.
#pragma once

#include "platform/render/texture/Image.h"

#include <span>

namespace platform {

class TextureLibrary;

/// Flat vector silhouettes in light greys, so a sprite's colour gives each its hue in two
/// shades (a lit top and a shaded underside, or alternating gores). Each is one pass over its
/// pixels with one pixel of anti-aliasing on every edge; all of them together cost a few
/// milliseconds at start-up.
class SkyTextures {
 public:
  /// A picture by name, the function that draws it, and whether it repeats (tiles).
  struct Picture {
    const char* name;
    Image (*make)();
    bool repeats;
  };

  /// sky-cloud, sky-cloud-long, sky-bird, sky-balloon, sky-weather-balloon, sky-zeppelin,
  /// sky-sparkle, sky-planet, sky-comet, sky-satellite, light-soft, water.
  static std::span<const Picture> Pictures();
  /// Makes and uploads them all.
  static void AddBuiltIns(TextureLibrary& library);

  static Image Cloud();
  static Image LongCloud();
  /// Wings up; a flap squashes the picture vertically.
  static Image Bird();
  static Image HotAirBalloon();
  static Image WeatherBalloon();
  static Image Zeppelin();
  /// A four-pointed glint with a faint halo.
  static Image Sparkle();
  /// A ringed planet with its night side in shade.
  static Image Planet();
  static Image Comet();
  static Image Satellite();
  /// White, opaque over the inner 45 % of its radius and fading to nothing at the rim: what a
  /// light adds to the darkness's mask.
  static Image SoftLight();
  /// Ripples and two crest lines; repeats both ways.
  static Image Water();
};

}  // namespace platform
