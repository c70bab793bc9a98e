/// @file RopeVisual line.
#include "structure/links/RopeVisual.h"

#include "platform/render/components/LineRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Transform.h"

// Copies the positions of a list of transforms into the points of a line renderer. Awake and
// OnValidate go through FitPointCount, which sizes the line and then runs Update to fill it at
// once.
REGISTER_COMPONENT(RopeVisual);

void RopeVisual::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Line", m_Line);
  fields.Add("m_RopePoint", m_RopePoint);
}

void RopeVisual::Awake() {
  FitPointCount();
}

void RopeVisual::OnValidate() {
  FitPointCount();
}

void RopeVisual::FitPointCount() {
  platform::LineRenderer* line = m_Line.Get();
  if (line == nullptr) return;
  line->SetPositionCount(static_cast<int>(m_RopePoint.size()));
  Update();
}

void RopeVisual::Update() {
  platform::LineRenderer* line = m_Line.Get();
  if (line == nullptr) return;
  // The list can change length between calls, and the indices written below must fit the line's
  // count.
  if (line->positionCount() != static_cast<int>(m_RopePoint.size())) {
    line->SetPositionCount(static_cast<int>(m_RopePoint.size()));
  }
  for (std::size_t i = 0; i < m_RopePoint.size(); ++i) {
    // A missing transform skips its index, so later points keep theirs.
    if (const platform::Transform* point = m_RopePoint[i].Get()) {
      line->SetPosition(static_cast<int>(i), point->position());
    }
  }
}
