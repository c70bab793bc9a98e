/// @file DebugDraw: world-space lines, circles, boxes and text that show for a frame or a while.
#pragma once

#include "platform/math/Color.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

/// One shape to draw, in world units.
struct DebugShape {
  enum class Kind { LINE, CIRCLE, BOX, TEXT };

  Kind kind = Kind::LINE;
  /// LINE: the start; CIRCLE and BOX: the centre; TEXT: the top-left corner.
  glm::vec2 from{0.0f};
  /// LINE: the end; BOX: the full size.
  glm::vec2 to{0.0f};
  float radius = 0.0f;
  /// BOX: degrees anticlockwise.
  float angle = 0.0f;
  Color color = Color::White();
  std::string text;
  /// Debug-draw clock time after which the shape goes (it shows in at least one frame).
  double expiresAt = 0.0;
};

/// Immediate debug drawing from anywhere (`DebugDraw::Line(a, b, Color::Red())`). Shapes are kept
/// as plain data until their time runs out; the overlay draws them over the game each frame. A
/// duration of 0 shows a shape in the next drawn frame only. Times are unscaled seconds, so
/// shapes still expire while the game is paused.
class DebugDraw {
 public:
  /// More shapes than this are dropped (with one warning) rather than piling up unseen.
  static constexpr std::size_t c_MaxShapes = 20000;

  static void Line(glm::vec2 from, glm::vec2 to, Color color = Color::White(),
                   float duration = 0.0f);
  static void Circle(glm::vec2 centre, float radius, Color color = Color::White(),
                     float duration = 0.0f);
  static void Box(glm::vec2 centre, glm::vec2 size, float angleDegrees = 0.0f,
                  Color color = Color::White(), float duration = 0.0f);
  static void Text(glm::vec2 position, std::string text, Color color = Color::White(),
                   float duration = 0.0f);

  /// The shapes to draw this frame, in the order they were added.
  static const std::vector<DebugShape>& Shapes();
  /// After a frame was drawn: moves the clock on by `elapsed` unscaled seconds and drops the
  /// shapes whose time is up.
  static void Advance(float elapsed);
  /// Empties the list and restarts the clock; tests call it in their set-up.
  static void Reset();

 private:
  static void Add(DebugShape shape, float duration);
};

}  // namespace platform
