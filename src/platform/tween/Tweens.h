/// @file Making tweens: generic values, plain values, delayed calls, time scale.
#pragma once

#include "platform/math/Color.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenPlugin.h"
#include "platform/tween/sequence/TweenSequence.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <concepts>
#include <functional>
#include <memory>

namespace platform {

/// Factories for tweens. Target shortcuts (DOMove, DOFade, ...) live in shortcuts/, in this
/// same namespace.
namespace Tweens {

/// Animates whatever `getter` reads and `setter` writes from its value at start to `end`.
/// A negative or NaN duration is reported and taken as 0 (the end value on the first frame).
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration);
Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 end,
         float duration);
Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 end,
         float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
         float duration);

/// Animates a number from `from` to `to`, handing each value to `onValue`.
Tween Value(float from, float to, float duration, std::function<void(float)> onValue);

/// Calls `callback` after `seconds` (as the tween's step callback, so with SetLoops it repeats,
/// and OnComplete stays free for the caller).
Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaled = false);

/// Animates Time::timeScale. Unscaled, so it runs on even while the scale passes through 0.
Tween DOTimeScale(float end, float duration);

/// An empty sequence to fill with Append, Join, Insert...
TweenSequence Sequence();

/// Kills the top-level tweens tagged with `target`'s Id(), as every shortcut tags its target
/// (a transform, a component, an object); with `complete` they end first. Returns how many.
template <class Target>
requires requires(const Target& target) {
  { target.Id() } -> std::convertible_to<OwnerId>;
}
int Kill(const Target& target, bool complete = false) {
  return TweenManager::Main().Kill(target.Id(), complete);
}

// For shortcut makers.

/// A tween around `plugin` lasting `duration` seconds; a negative, NaN or infinite duration is
/// reported (naming `caller`) and taken as 0.
Tween Make(std::unique_ptr<TweenPlugin> plugin, float duration, const char* caller);
/// Ties `tween` to a scene target: tagged with `target` for TweenManager::Kill, and stopped
/// silently before any frame on which `alive` reads false.
Tween& Bind(Tween& tween, OwnerId target, std::function<bool()> alive);

}  // namespace Tweens
}  // namespace platform
