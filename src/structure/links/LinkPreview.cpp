/// @file LinkPreview line.
#include "structure/links/LinkPreview.h"

#include "platform/render/components/LineRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Transform.h"

// Controls one line renderer that Awake hides, Define places and shows, and Hide switches off
// again; without a renderer these calls do nothing.
REGISTER_COMPONENT(LinkPreview);

void LinkPreview::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_LineRenderer", m_LineRenderer);
}

void LinkPreview::Awake() {
  Hide();
}

void LinkPreview::Define(const platform::Transform& firstBallTr,
                         const platform::Transform& secondBallTr) {
  platform::LineRenderer* line = m_LineRenderer.Get();
  if (line == nullptr) return;
  line->SetPositionCount(2);
  // Both positions are read once and not followed afterwards, so Define has to be called again
  // whenever either end moves.
  line->SetPosition(0, firstBallTr.position());
  line->SetPosition(1, secondBallTr.position());
  line->SetEnabled(true);
}

void LinkPreview::Hide() {
  if (platform::LineRenderer* line = m_LineRenderer.Get()) line->SetEnabled(false);
}

bool LinkPreview::IsShown() const {
  const platform::LineRenderer* line = m_LineRenderer.Get();
  return line != nullptr && line->enabled();
}
