/// @file NodeFixingPoint: looks, snapping point and fixing.
#include "structure/fixing/NodeFixingPoint.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/fixing/PressableButton.h"
#include "structure/nodes/Ball.h"

// Reacts to a node that hovers over the point, leaves it or is fixed to it. Each event first sets
// the three looks through SetLooks and then acts on the node. Fixing is final: it may press a
// button and freeze the node, and it ends by removing this component.
REGISTER_COMPONENT(NodeFixingPoint);

void NodeFixingPoint::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Freeze", m_Freeze);
  fields.Add("m_NormalState", m_NormalState);
  fields.Add("m_HoveredState", m_HoveredState);
  fields.Add("m_FixedState", m_FixedState);
  fields.Add("m_TriggeredButton", m_TriggeredButton);
  fields.Add("m_SnappingPoint", m_SnappingPoint);
}

// Each look is optional, and an empty reference is skipped. Callers pass true for exactly one
// look, so the other two are switched off.
void NodeFixingPoint::SetLooks(bool normal, bool hovered, bool fixed) {
  // Always in this order: fixed, normal, hovered.
  if (platform::SceneObject* look = m_FixedState.Get()) look->SetActive(fixed);
  if (platform::SceneObject* look = m_NormalState.Get()) look->SetActive(normal);
  if (platform::SceneObject* look = m_HoveredState.Get()) look->SetActive(hovered);
}

void NodeFixingPoint::OnHover(Ball& ball) {
  SetLooks(false, true, false);
  ball.OnSnap(true);
}

void NodeFixingPoint::OnLeave(Ball& ball) {
  SetLooks(true, false, false);
  ball.OnSnap(false);
}

void NodeFixingPoint::OnFix(Ball& ball) {
  SetLooks(false, false, true);
  if (PressableButton* button = TriggeredButton()) button->Press();
  if (m_Freeze) ball.Freeze(true, true);
  // This comes last because the steps above still read the component's fields. The component is
  // passed, not its object, so the object stays.
  platform::Destroy(*this);
}

// The offset follows the point's position, rotation and scale: (1, 0) on an unrotated, unscaled
// point at (5, 2) gives (6, 2). Depth is dropped.
glm::vec2 NodeFixingPoint::GetSnappingPoint() const {
  const glm::vec3 world = transform().TransformPoint(glm::vec3(m_SnappingPoint, 0.0f));
  return {world.x, world.y};
}

// PressableButton is not a component type, so dynamic_cast does the search: first on the
// referenced component, then on the others of its object in order.
PressableButton* NodeFixingPoint::TriggeredButton() const {
  platform::Component* target = m_TriggeredButton.Get();
  if (target == nullptr) return nullptr;
  if (auto* button = dynamic_cast<PressableButton*>(target)) return button;
  const platform::SceneObject& object = target->gameObject();
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    if (auto* button = dynamic_cast<PressableButton*>(&object.GetComponentAt(i))) return button;
  }
  return nullptr;
}
