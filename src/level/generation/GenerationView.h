/// @file GenerationView: the view a generated level is laid out for.
#pragma once

/// The view the generator keeps procedural platforms inside. It is the designed camera's view at
/// the reference aspect, never the live camera's: a level must not change with the window's
/// shape. The designed size is the main camera template's orthographic size.
class GenerationView {
 public:
  /// The camera template whose orthographic size is the designed one.
  static constexpr const char* c_CameraTemplate = "Cameras/MainCamera";
  /// Width over height of the reference screen (1242 x 2208, 9:16).
  static constexpr float c_ReferenceAspect = 1242.0f / 2208.0f;
  /// The designed size when the template does not load (its authored value).
  static constexpr float c_FallbackOrthographicSize = 8.0f;

  /// Half the view's width at the reference aspect, in units.
  static float HalfWidth();
  /// The designed orthographic size (half the view's height).
  static float DesignedOrthographicSize();
};
