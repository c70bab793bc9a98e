/// @file Shared graphic behaviour.
#include "platform/ui/draw/Graphic.h"

#include "platform/scene/FieldList.h"
#include "platform/scene/ColorField.h"
#include "platform/ui/layout/RectTransform.h"

namespace platform::ui {

// Gives drawn elements their shared rectangle lookup, hit test and described fields; Raycast()
// reports a miss when the object has no RectTransform, and the tint is left out of
// DescribeFields().
RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

bool Graphic::Raycast(glm::vec2 canvasPoint) const {
  const RectTransform* rect = rectTransform();
  return rect != nullptr && rect->canvasRect().Contains(canvasPoint);
}

void Graphic::DescribeFields(FieldList& fields) {
  fields.Add("m_Color", m_Color);
  fields.Add("m_RaycastTarget", m_RaycastTarget);
}

}  // namespace platform::ui
