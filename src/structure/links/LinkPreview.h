/// @file LinkPreview: the line showing a candidate link while a node is dragged.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class LineRenderer;
class Transform;
}  // namespace platform

/// A two-point line between the dragged node and one of its candidates; hidden until defined.
class LinkPreview : public platform::Component {
 public:
  void Awake() override;
  void DescribeFields(platform::FieldList& fields) override;

  /// Shows the line from one transform's position to the other's.
  void Define(const platform::Transform& firstBallTr, const platform::Transform& secondBallTr);
  void Hide();
  bool IsShown() const;

  platform::Ref<platform::LineRenderer> m_LineRenderer;
};
