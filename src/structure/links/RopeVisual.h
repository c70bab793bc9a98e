/// @file RopeVisual: a line drawn through a list of moving points.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace platform {
class LineRenderer;
class Transform;
}  // namespace platform

/// One line point per transform of m_RopePoint, following them each frame. A point whose
/// transform is gone stays where it was last seen.
class RopeVisual : public platform::Component {
 public:
  void Awake() override;
  void OnValidate() override;
  void Update() override;
  void DescribeFields(platform::FieldList& fields) override;

  platform::Ref<platform::LineRenderer> m_Line;
  std::vector<platform::Ref<platform::Transform>> m_RopePoint;

 private:
  void FitPointCount();
};
