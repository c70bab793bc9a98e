/// @file CanvasView: the group's alpha and touch blocking.
#include "packages/pattern/CanvasView.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/tree/CanvasGroup.h"

namespace Korvan::Pattern {

// Keeps a view's alpha and touch blocking on a canvas group that is fetched on first use and then
// remembered. When there is no group, alpha reads fall back to the base view and writes reach only
// the base.
platform::ui::CanvasGroup* CanvasView::GetCanvasGroup() const {
  if (platform::ui::CanvasGroup* group = m_CanvasGroup.Get()) return group;
  // Reached only when no group is remembered; it keeps a component from being added to a destroyed
  // object.
  if (IsDestroyed() || gameObject().IsDestroyed()) return nullptr;
  platform::ui::CanvasGroup* group = gameObject().GetComponent<platform::ui::CanvasGroup>();
  if (group == nullptr) group = gameObject().AddComponent<platform::ui::CanvasGroup>();
  m_CanvasGroup = platform::Ref<platform::ui::CanvasGroup>(group);
  return group;
}

float CanvasView::GetAlpha() const {
  const platform::ui::CanvasGroup* group = GetCanvasGroup();
  return group != nullptr ? group->GetAlpha() : View::GetAlpha();
}

void CanvasView::SetAlpha(float alpha) {
  View::SetAlpha(alpha);
  if (platform::ui::CanvasGroup* group = GetCanvasGroup()) group->SetAlpha(alpha);
}

void CanvasView::SetVisibility(bool show) {
  if (platform::ui::CanvasGroup* group = GetCanvasGroup()) group->m_BlocksRaycasts = show;
  View::SetVisibility(show);
}

void CanvasView::DisposeUnmanaged() {
  View::DisposeUnmanaged();
  // Forgetting the group makes the next GetCanvasGroup look it up again.
  m_CanvasGroup = {};
}

}  // namespace Korvan::Pattern
