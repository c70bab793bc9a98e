/// @file Transform shortcuts, each a generic tween bound to the transform's Ref.
#include "platform/tween/shortcuts/TransformTweens.h"

#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ValuePlugin.h"
#include "platform/tween/shortcuts/VibrationPlugin.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace platform::Tweens {
namespace {

/// Tags the tween with the transform and stops it once the transform is gone.
Tween Bound(Tween tween, const Ref<Transform>& ref) {
  const Transform* target = ref.Get();
  // Bind returns a reference to this function's own parameter; returning by value copies the
  // handle out before that parameter goes away. The lambda holds its own copy of the Ref, so the
  // check does not depend on the caller's.
  return Bind(tween, target != nullptr ? target->Id() : c_NoOwner,
              [ref] { return static_cast<bool>(ref); });
}

// Shared by the move and scale shortcuts. T comes from the end value, a float for a single axis or
// a vec3 for all of them, and get and set are called with the transform each time the plugin reads
// or writes.
template <class T, class Get, class Set>
Tween TransformValue(Transform& target, T end, float duration, Get get, Set set,
                     const char* caller) {
  // The callbacks keep a Ref and not the plain reference, because the tween can outlast the
  // transform. They dereference it unchecked and rely on the alive test that Bound attaches.
  const Ref<Transform> ref(target);
  auto plugin = std::make_unique<ValuePlugin<T>>([ref, get] { return get(*ref); },
                                                 [ref, set](T value) { set(*ref, value); }, end);
  return Bound(Make(std::move(plugin), duration, caller), ref);
}

// Used when writing a single axis: the other two components come from the vector passed in, so (1,
// 2, 3) with x 5 gives (5, 2, 3).
glm::vec3 WithX(glm::vec3 v, float x) {
  return {x, v.y, v.z};
}
glm::vec3 WithY(glm::vec3 v, float y) {
  return {v.x, y, v.z};
}

// Shared by punches and shakes. Rest is the type of the undisturbed value, vec3 for position and
// scale or quat for rotation, and is deduced from the read and write functions, which therefore
// have to agree on it. The path supplies the offsets, and write combines one with the rest value.
template <class Rest>
Tween Vibration(Transform& target, VibrationPath path, float duration,
                Rest (*read)(const Transform&), void (*write)(Transform&, const Rest&, glm::vec3),
                const char* caller) {
  const Ref<Transform> ref(target);
  auto plugin = std::make_unique<VibrationPlugin<Rest>>(
      std::move(path), [ref, read] { return read(*ref); },
      [ref, write](const Rest& rest, glm::vec3 offset) { write(*ref, rest, offset); });
  Tween tween = Bound(Make(std::move(plugin), duration, caller), ref);
  // The default ease would distort the timing of a path that was built for this duration.
  tween.SetEase(Ease::LINEAR);
  return tween;
}

glm::vec3 ReadLocalPosition(const Transform& t) {
  return t.localPosition();
}
void WriteLocalPosition(Transform& t, const glm::vec3& rest, glm::vec3 offset) {
  // Added to the rest value, not the current one, so offsets do not pile up: from a rest of 1,
  // offsets of 0.2 and then -0.1 give 1.2 and 0.9.
  t.SetLocalPosition(rest + offset);
}
glm::vec3 ReadLocalScale(const Transform& t) {
  return t.localScale();
}
void WriteLocalScale(Transform& t, const glm::vec3& rest, glm::vec3 offset) {
  // The offset is added and not multiplied, so 0.5 takes a scale of 2 to 2.5, not to 3.
  t.SetLocalScale(rest + offset);
}
glm::quat ReadLocalRotation(const Transform& t) {
  return t.localRotation();
}
void WriteLocalRotation(Transform& t, const glm::quat& rest, glm::vec3 offsetDegrees) {
  // Exactly the rest rotation at zero offset, so a finished punch leaves no rounding behind.
  if (offsetDegrees == glm::vec3(0.0f)) {
    t.SetLocalRotation(rest);
  } else {
    // The degrees become radians because glm builds a quaternion from Euler angles in radians.
    // With the offset on the right, it turns about the axes of the rest rotation.
    t.SetLocalRotation(rest * glm::quat(glm::radians(offsetDegrees)));
  }
}

}  // namespace

Tween DOMove(Transform& target, glm::vec3 end, float duration) {
  return TransformValue(
      target, end, duration, [](const Transform& t) { return t.position(); },
      [](Transform& t, glm::vec3 v) { t.SetPosition(v); }, "Tweens::DOMove");
}

Tween DOMoveX(Transform& target, float end, float duration) {
  // The position is read again at each write and only x is replaced, so a y tween or other code
  // can move the remaining axes at the same time. Moving from x 1 to 5, progress 0.5 writes x 3
  // and the current y and z.
  return TransformValue(
      target, end, duration, [](const Transform& t) { return t.position().x; },
      [](Transform& t, float x) { t.SetPosition(WithX(t.position(), x)); }, "Tweens::DOMoveX");
}

Tween DOMoveY(Transform& target, float end, float duration) {
  return TransformValue(
      target, end, duration, [](const Transform& t) { return t.position().y; },
      [](Transform& t, float y) { t.SetPosition(WithY(t.position(), y)); }, "Tweens::DOMoveY");
}

Tween DOLocalMove(Transform& target, glm::vec3 end, float duration) {
  return TransformValue(
      target, end, duration, [](const Transform& t) { return t.localPosition(); },
      [](Transform& t, glm::vec3 v) { t.SetLocalPosition(v); }, "Tweens::DOLocalMove");
}

Tween DOLocalMoveX(Transform& target, float end, float duration) {
  // Follows the same scheme in the parent's space, so the object still moves along with its parent
  // during the tween.
  return TransformValue(
      target, end, duration, [](const Transform& t) { return t.localPosition().x; },
      [](Transform& t, float x) { t.SetLocalPosition(WithX(t.localPosition(), x)); },
      "Tweens::DOLocalMoveX");
}

Tween DOLocalMoveY(Transform& target, float end, float duration) {
  return TransformValue(
      target, end, duration, [](const Transform& t) { return t.localPosition().y; },
      [](Transform& t, float y) { t.SetLocalPosition(WithY(t.localPosition(), y)); },
      "Tweens::DOLocalMoveY");
}

Tween DOScale(Transform& target, float end, float duration) {
  // Fills all three axes, z included: 2 becomes (2, 2, 2).
  return DOScale(target, glm::vec3(end), duration);
}

Tween DOScale(Transform& target, glm::vec3 end, float duration) {
  return TransformValue(
      target, end, duration, [](const Transform& t) { return t.localScale(); },
      [](Transform& t, glm::vec3 v) { t.SetLocalScale(v); }, "Tweens::DOScale");
}

// Uses AnglePlugin because the way round depends on the angle read at start. From 350 to 10, FAST
// turns by 20 and ends by writing 370, while FAST_BEYOND_360 turns back by 340 and ends at 10. The
// setter must therefore accept angles outside 0 to 360.
Tween DORotate(Transform& target, float endDegrees, float duration, RotateMode mode) {
  const Ref<Transform> ref(target);
  auto plugin =
      std::make_unique<AnglePlugin>([ref] { return ref->rotationZ(); },
                                    [ref](float z) { ref->SetRotationZ(z); }, endDegrees, mode);
  return Bound(Make(std::move(plugin), duration, "Tweens::DORotate"), ref);
}

// Works as DORotate does, on the local angle. In FAST mode, 0 to 270 turns by -90, and an exact
// half turn goes in the positive direction, so 270 to 90 ends at 270 plus 180.
Tween DOLocalRotate(Transform& target, float endDegrees, float duration, RotateMode mode) {
  const Ref<Transform> ref(target);
  auto plugin = std::make_unique<AnglePlugin>([ref] { return ref->localRotationZ(); },
                                              [ref](float z) { ref->SetLocalRotationZ(z); },
                                              endDegrees, mode);
  return Bound(Make(std::move(plugin), duration, "Tweens::DOLocalRotate"), ref);
}

Tween DOPunchPosition(Transform& target, glm::vec3 punch, float duration, int vibrato,
                      float elasticity) {
  // The same duration goes to the path and to the tween, since the path is laid out over the time
  // the tween plays.
  return Vibration(target, VibrationPath::Punch(punch, duration, vibrato, elasticity), duration,
                   &ReadLocalPosition, &WriteLocalPosition, "Tweens::DOPunchPosition");
}

Tween DOPunchScale(Transform& target, glm::vec3 punch, float duration, int vibrato,
                   float elasticity) {
  return Vibration(target, VibrationPath::Punch(punch, duration, vibrato, elasticity), duration,
                   &ReadLocalScale, &WriteLocalScale, "Tweens::DOPunchScale");
}

// The punch is in degrees per axis, as WriteLocalRotation converts it to radians.
Tween DOPunchRotation(Transform& target, glm::vec3 punch, float duration, int vibrato,
                      float elasticity) {
  return Vibration(target, VibrationPath::Punch(punch, duration, vibrato, elasticity), duration,
                   &ReadLocalRotation, &WriteLocalRotation, "Tweens::DOPunchRotation");
}

Tween DOShakePosition(Transform& target, float duration, float strength, int vibrato,
                      float randomness, bool fadeOut) {
  // A single strength shakes x and y and leaves depth alone: 0.5 becomes (0.5, 0.5, 0). Forwarding
  // to the vector overload also means one seed is taken per shake.
  return DOShakePosition(target, duration, glm::vec3(strength, strength, 0.0f), vibrato, randomness,
                         fadeOut);
}

Tween DOShakePosition(Transform& target, float duration, glm::vec3 strength, int vibrato,
                      float randomness, bool fadeOut) {
  // Taken once, when the tween is made, and not for each frame or loop.
  const std::uint32_t seed = TweenManager::Main().NextShakeSeed();
  return Vibration(target,
                   VibrationPath::Shake(strength, duration, vibrato, randomness, fadeOut, seed),
                   duration, &ReadLocalPosition, &WriteLocalPosition, "Tweens::DOShakePosition");
}

Tween DOShakeScale(Transform& target, float duration, float strength, int vibrato, float randomness,
                   bool fadeOut) {
  // Only width and height shake; a strength of 0.2 becomes (0.2, 0.2, 0), so the z scale keeps its
  // rest value.
  return DOShakeScale(target, duration, glm::vec3(strength, strength, 0.0f), vibrato, randomness,
                      fadeOut);
}

Tween DOShakeScale(Transform& target, float duration, glm::vec3 strength, int vibrato,
                   float randomness, bool fadeOut) {
  const std::uint32_t seed = TweenManager::Main().NextShakeSeed();
  return Vibration(target,
                   VibrationPath::Shake(strength, duration, vibrato, randomness, fadeOut, seed),
                   duration, &ReadLocalScale, &WriteLocalScale, "Tweens::DOShakeScale");
}

Tween DOShakeRotation(Transform& target, float duration, float strength, int vibrato,
                      float randomness, bool fadeOut) {
  // Unlike position and scale, a single strength goes to z alone: 15 becomes (0, 0, 15), which
  // turns the object in the xy plane without tilting it.
  return DOShakeRotation(target, duration, glm::vec3(0.0f, 0.0f, strength), vibrato, randomness,
                         fadeOut);
}

// Takes degrees for each axis, so x or y strengths tilt the object out of that plane.
Tween DOShakeRotation(Transform& target, float duration, glm::vec3 strength, int vibrato,
                      float randomness, bool fadeOut) {
  const std::uint32_t seed = TweenManager::Main().NextShakeSeed();
  return Vibration(target,
                   VibrationPath::Shake(strength, duration, vibrato, randomness, fadeOut, seed),
                   duration, &ReadLocalRotation, &WriteLocalRotation, "Tweens::DOShakeRotation");
}

}  // namespace platform::Tweens
