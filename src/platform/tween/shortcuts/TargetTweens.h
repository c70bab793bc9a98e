/// @file Shortcuts for any scene target with an alpha, a colour or an orthographic size.
#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tweens.h"

#include <concepts>
#include <utility>

namespace platform {

/// A component or scene object: something a Ref can follow and a tween can be tagged with.
template <class T>
concept TweenTarget = requires(const T& target) {
  { target.Id() } -> std::convertible_to<OwnerId>;
  { target.IsDestroyed() } -> std::convertible_to<bool>;
  target.Handle();
};

template <class T>
concept HasAlpha = TweenTarget<T> && requires(T& target, float alpha) {
  { std::as_const(target).GetAlpha() } -> std::convertible_to<float>;
  target.SetAlpha(alpha);
};

template <class T>
concept HasColor = TweenTarget<T> && requires(T& target, Color color) {
  { std::as_const(target).GetColor() } -> std::convertible_to<Color>;
  target.SetColor(color);
};

template <class T>
concept HasOrthographicSize = TweenTarget<T> && requires(T& target, float size) {
  { std::as_const(target).GetOrthographicSize() } -> std::convertible_to<float>;
  target.SetOrthographicSize(size);
};

namespace Tweens {

/// Tags `tween` with `target` and stops it once the target is destroyed.
template <TweenTarget T>
Tween BindTo(Tween tween, const Ref<T>& target) {
  const T* alive = target.Get();
  return Bind(tween, alive != nullptr ? alive->Id() : c_NoOwner,
              [target] { return static_cast<bool>(target); });
}

/// Opacity (canvas groups, sprite renderers: anything with GetAlpha / SetAlpha).
template <HasAlpha T>
Tween DOFade(T& target, float end, float duration) {
  const Ref<T> ref(target);
  return BindTo(To([ref] { return static_cast<float>(ref->GetAlpha()); },
                   [ref](float alpha) { ref->SetAlpha(alpha); }, end, duration),
                ref);
}

/// Colour, alpha included (anything with GetColor / SetColor).
template <HasColor T>
Tween DOColor(T& target, Color end, float duration) {
  const Ref<T> ref(target);
  return BindTo(To([ref] { return static_cast<Color>(ref->GetColor()); },
                   [ref](Color color) { ref->SetColor(color); }, end, duration),
                ref);
}

/// Orthographic camera size (anything with GetOrthographicSize / SetOrthographicSize).
template <HasOrthographicSize T>
Tween DOOrthoSize(T& target, float end, float duration) {
  const Ref<T> ref(target);
  return BindTo(To([ref] { return static_cast<float>(ref->GetOrthographicSize()); },
                   [ref](float size) { ref->SetOrthographicSize(size); }, end, duration),
                ref);
}

}  // namespace Tweens
}  // namespace platform
