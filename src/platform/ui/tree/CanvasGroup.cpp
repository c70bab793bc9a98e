/// @file Canvas group opacity and interaction flags.
#include "platform/ui/tree/CanvasGroup.h"

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace platform::ui {

// Keeps a group's opacity within 0 to 1 and decides whether an object may react by checking the
// groups on it and its ancestors.
void CanvasGroup::SetAlpha(float alpha) {
  if (std::isnan(alpha)) {
    Log::Warning("CanvasGroup on '{}': alpha NaN ignored; keeping {}", gameObject().GetName(),
                 m_Alpha);
    // OnValidate passes in m_Alpha itself, so the value to keep may be NaN too; it then becomes 1.
    if (std::isnan(m_Alpha)) m_Alpha = 1.0f;
    return;
  }
  m_Alpha = Mathf::Clamp01(alpha);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  // One enabled, non-interactable group on the way to the root is enough, and no group nearer the
  // object can undo it.
  for (const SceneObject* at = &object; at != nullptr; at = at->GetParent()) {
    for (const CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
      if (group->enabled() && !group->m_Interactable) return false;
    }
  }
  return true;
}

void CanvasGroup::DescribeFields(FieldList& fields) {
  fields.Add("m_Alpha", m_Alpha);
  fields.Add("m_Interactable", m_Interactable);
  fields.Add("m_BlocksRaycasts", m_BlocksRaycasts);
}

}  // namespace platform::ui
