/// @file The list of debug shapes and their expiry.
#include "platform/debug/draw/DebugDraw.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Keeps one program-wide list of shapes and a clock that moves only in Advance. The drawing calls
// each fill a DebugShape and pass it to Add, which stamps an expiry time from that clock. The view
// reads the list through Shapes, and Advance then removes what has run out, so it has to come
// after drawing or a zero-duration shape would go unseen.
struct Store {
  std::vector<DebugShape> shapes;
  double clock = 0.0;
  bool fullReported = false;
};

Store& Storage() {
  static Store store;
  return store;
}

}  // namespace

void DebugDraw::Line(glm::vec2 from, glm::vec2 to, Color color, float duration) {
  DebugShape shape;
  shape.kind = DebugShape::Kind::LINE;
  shape.from = from;
  shape.to = to;
  shape.color = color;
  Add(std::move(shape), duration);
}

void DebugDraw::Circle(glm::vec2 centre, float radius, Color color, float duration) {
  DebugShape shape;
  shape.kind = DebugShape::Kind::CIRCLE;
  shape.from = centre;
  shape.radius = radius;
  shape.color = color;
  Add(std::move(shape), duration);
}

void DebugDraw::Box(glm::vec2 centre, glm::vec2 size, float angleDegrees, Color color,
                    float duration) {
  DebugShape shape;
  shape.kind = DebugShape::Kind::BOX;
  shape.from = centre;
  shape.to = size;
  shape.angle = angleDegrees;
  shape.color = color;
  Add(std::move(shape), duration);
}

void DebugDraw::Text(glm::vec2 position, std::string text, Color color, float duration) {
  DebugShape shape;
  shape.kind = DebugShape::Kind::TEXT;
  shape.from = position;
  shape.text = std::move(text);
  shape.color = color;
  Add(std::move(shape), duration);
}

void DebugDraw::Add(DebugShape shape, float duration) {
  Store& store = Storage();
  if (store.shapes.size() >= c_MaxShapes) {
    if (!store.fullReported) {
      Log::Warning("DebugDraw: more than {} shapes waiting; further shapes are dropped",
                   c_MaxShapes);
      store.fullReported = true;
    }
    return;
  }
  // A bad duration counts as one frame, never as forever.
  const double seconds = std::isfinite(duration) && duration > 0.0f ? duration : 0.0;
  // With the clock at 10.0, a duration of 0.5 gives 10.5. Zero, negative, NaN or infinite gives
  // 10.0, which the next Advance removes even if no time passes.
  shape.expiresAt = store.clock + seconds;
  store.shapes.push_back(std::move(shape));
}

const std::vector<DebugShape>& DebugDraw::Shapes() {
  // This is the live list, so adding a shape while iterating over it may invalidate the iterators.
  return Storage().shapes;
}

void DebugDraw::Advance(float elapsed) {
  Store& store = Storage();
  // A NaN added here would stick in the clock and make every expiry comparison false.
  if (std::isfinite(elapsed) && elapsed > 0.0f) store.clock += elapsed;
  // Every shape has been drawn once by now, so one whose time is up (or exactly up) goes.
  std::erase_if(store.shapes, [&](const DebugShape& s) { return s.expiresAt <= store.clock; });
  // Room in the list re-arms the warning, giving one message per fill-up.
  if (store.shapes.size() < c_MaxShapes) store.fullReported = false;
}

void DebugDraw::Reset() {
  Store& store = Storage();
  store.shapes.clear();
  store.clock = 0.0;
  store.fullReported = false;
}

}  // namespace platform
