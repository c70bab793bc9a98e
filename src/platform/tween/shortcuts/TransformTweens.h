/// @file Shortcuts that tween a Transform: move, scale, rotate, punch, shake.
#pragma once

#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/shortcuts/AnglePlugin.h"

#include <glm/vec3.hpp>

namespace platform {

class Transform;

namespace Tweens {

// Every shortcut here is bound to its transform: tagged with the transform's Id() (see
// Tweens::Kill) and stopped silently once the transform's object is destroyed. Start values
// are read when the tween starts, after its delay.

/// World position.
Tween DOMove(Transform& target, glm::vec3 end, float duration);
Tween DOMoveX(Transform& target, float end, float duration);
Tween DOMoveY(Transform& target, float end, float duration);
/// Position relative to the parent.
Tween DOLocalMove(Transform& target, glm::vec3 end, float duration);
Tween DOLocalMoveX(Transform& target, float end, float duration);
Tween DOLocalMoveY(Transform& target, float end, float duration);

/// Local scale, the same on every axis.
Tween DOScale(Transform& target, float end, float duration);
Tween DOScale(Transform& target, glm::vec3 end, float duration);

/// World rotation about z, in degrees.
Tween DORotate(Transform& target, float endDegrees, float duration,
               RotateMode mode = RotateMode::FAST);
/// Rotation about z relative to the parent, in degrees.
Tween DOLocalRotate(Transform& target, float endDegrees, float duration,
                    RotateMode mode = RotateMode::FAST);

// Punches kick the local value out by `punch` and spring back, `vibrato` swings per second, each
// rebound reaching `elasticity` (0..1) of the swing past rest. Shakes jolt it in directions
// `randomness` degrees (0..180) away from a straight back-and-forth, `vibrato` jolts per second,
// shrinking to nothing with `fadeOut`. Both end exactly at the value they started from, with
// LINEAR ease by default. Shake directions come from a private sequence seeded per shake in
// creation order since the last TweenManager::Clear, never from the global generator.

Tween DOPunchPosition(Transform& target, glm::vec3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DOPunchScale(Transform& target, glm::vec3 punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
/// `punch` in degrees about each axis (2D: only z).
Tween DOPunchRotation(Transform& target, glm::vec3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);

/// A float strength shakes x and y only (a 2D shake).
Tween DOShakePosition(Transform& target, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakePosition(Transform& target, float duration, glm::vec3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
/// A float strength shakes x and y only.
Tween DOShakeScale(Transform& target, float duration, float strength = 1.0f, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform& target, float duration, glm::vec3 strength, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);
/// A float strength shakes about z only (degrees).
Tween DOShakeRotation(Transform& target, float duration, float strength = 90.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform& target, float duration, glm::vec3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);

}  // namespace Tweens
}  // namespace platform
