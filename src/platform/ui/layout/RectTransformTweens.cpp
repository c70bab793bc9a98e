/// @file UI rectangle tweens.
#include "platform/ui/layout/RectTransformTweens.h"

#include "platform/tween/shortcuts/TargetTweens.h"
#include "platform/ui/layout/RectTransform.h"

namespace platform::ui::Tweens {

// Builds tweens whose getter and setter reach the rectangle through a captured Ref, then binds
// each tween to that same Ref, so neither lambda keeps a raw reference to an element that may be
// destroyed mid-way.
platform::Tween DOAnchorPos(RectTransform& target, glm::vec2 end, float duration) {
  const platform::Ref<RectTransform> ref(target);
  return platform::Tweens::BindTo(
      platform::Tweens::To([ref] { return ref->m_AnchoredPosition; },
                           [ref](glm::vec2 position) { ref->m_AnchoredPosition = position; }, end,
                           duration),
      ref);
}

// With apart anchors `end` is the amount added to the span between them, not the final size.
platform::Tween DOSizeDelta(RectTransform& target, glm::vec2 end, float duration) {
  const platform::Ref<RectTransform> ref(target);
  return platform::Tweens::BindTo(
      platform::Tweens::To([ref] { return ref->m_SizeDelta; },
                           [ref](glm::vec2 size) { ref->m_SizeDelta = size; }, end, duration),
      ref);
}

}  // namespace platform::ui::Tweens
