/// @file Tween factories: generic values, plain values, delayed calls, time scale.
#include "platform/tween/Tweens.h"

#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenState.h"
#include "platform/tween/ValuePlugin.h"

#include <cmath>

namespace platform::Tweens {
namespace {

// Builds tweens that read and write a value through callbacks, report a changing number, or only
// wait. The factories here wrap their callbacks in a plugin and pass it to Make, which checks the
// duration and has the main TweenManager create the record. The caller gets a handle, and later
// setters and Bind change the record behind it. The getter is not read here but when the plugin
// starts, so changes made during a delay still count.
template <class T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  // Calling an empty std::function throws, so a missing callback is refused here rather than in
  // the middle of a frame. Bind leaves the empty handle returned here as it is.
  if (!getter || !setter) {
    Log::Error("Tweens::To: missing getter or setter; no tween made");
    return {};
  }
  return Make(std::make_unique<ValuePlugin<T>>(std::move(getter), std::move(setter), end), duration,
              "Tweens::To");
}

}  // namespace

Tween Make(std::unique_ptr<TweenPlugin> plugin, float duration, const char* caller) {
  // Written as a negated comparison because NaN fails every comparison; a plain duration < 0 test
  // would let it through.
  if (!(duration >= 0.0f) || std::isinf(duration)) {
    Log::Warning("{}: duration {} is not a finite non-negative number; using 0", caller, duration);
    duration = 0.0f;
  }
  Tween tween = TweenManager::Main().Create(std::move(plugin));
  TweenManager::StateOf(tween)->settings.duration = duration;
  return tween;
}

Tween& Bind(Tween& tween, OwnerId target, std::function<bool()> alive) {
  if (TweenState* state = TweenManager::StateOf(tween)) {
    state->settings.target = target;
    state->settings.targetAlive = std::move(alive);
  }
  return tween;
}

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration) {
  return MakeValue(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 end,
         float duration) {
  return MakeValue(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 end,
         float duration) {
  return MakeValue(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
         float duration) {
  return MakeValue(std::move(getter), std::move(setter), end, duration);
}

Tween Value(float from, float to, float duration, std::function<void(float)> onValue) {
  if (!onValue) {
    Log::Error("Tweens::Value: missing value callback; no tween made");
    return {};
  }
  // With from 10 and to 20, progress 0.5 hands 15 to the callback; nothing is handed over while
  // the tween is being made.
  return Make(std::make_unique<FreeValuePlugin<float>>(from, to, std::move(onValue)), duration,
              "Tweens::Value");
}

Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaled) {
  // The wait is the tween's duration, not its delay, so it is repeated in each loop: 0.5 seconds
  // with three loops calls back at 0.5, 1.0 and 1.5.
  Tween tween = Make(std::make_unique<EmptyPlugin>(), seconds, "Tweens::DelayedCall");
  tween.SetEase(Ease::LINEAR).SetUnscaled(unscaled).OnStepComplete(std::move(callback));
  return tween;
}

Tween DOTimeScale(float end, float duration) {
  // The type is spelled out because T cannot be deduced from lambdas passed as std::function
  // parameters.
  Tween tween = MakeValue<float>([] { return Time::timeScale; },
                                 [](float scale) { Time::timeScale = scale; }, end, duration);
  tween.SetUnscaled(true);
  return tween;
}

}  // namespace platform::Tweens
