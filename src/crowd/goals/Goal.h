/// @file Goal: the zone at the top of a level that the structure must reach.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace platform {
class SceneObject;
}

/// A level's goal: where the objective shape is built and where the workers end their climb.
/// Its position is the goal's centre. What exists now is what building a level needs: the
/// authored looks for the flat and the 3D mode, the spots where arrived workers line up, and
/// the completion flag. Holding and pulling in a node, the workers' arrival and the animation
/// triggers join with the crowd.
class Goal : public platform::Component {
 public:
  void Awake() override;
  void DescribeFields(platform::FieldList& fields) override;

  /// A node has completed the goal.
  bool Complete() const { return m_Complete; }
  /// The structure was linked to the goal's nodes; the "Connected" animation joins with the
  /// goal's looks.
  void ConnectToChief() {}

  /// Shown only when the 3D mode is off.
  std::vector<platform::Ref<platform::SceneObject>> m_2DObjects;
  /// Shown only when the 3D mode is on.
  std::vector<platform::Ref<platform::SceneObject>> m_3DObjects;
  /// Where arrived workers stand: worker k takes spot k mod count.
  std::vector<platform::Ref<platform::SceneObject>> m_FinalPositions;

  bool m_Complete = false;
};
