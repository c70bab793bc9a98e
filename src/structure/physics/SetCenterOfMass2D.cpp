/// @file SetCenterOfMass2D: applying the authored centre of mass at creation.
#include "structure/physics/SetCenterOfMass2D.h"

#include "platform/log/Log.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"

// Hands an authored centre of mass to the physics body on the same object, once, in Awake.
REGISTER_COMPONENT(SetCenterOfMass2D);

void SetCenterOfMass2D::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_CenterOfMass", m_CenterOfMass);
}

void SetCenterOfMass2D::Awake() {
  m_RB = GetComponent<platform::RigidBody2D>();
  platform::RigidBody2D* body = m_RB.Get();
  // With no body, m_RB stays null and the component does nothing more.
  if (body == nullptr) {
    platform::Log::Warning("SetCenterOfMass2D on '{}': the object has no body; nothing to set",
                           gameObject().GetName());
    return;
  }
  // m_CenterOfMass must hold its authored value by now, since nothing in this class applies a
  // later change.
  body->SetCenterOfMass(m_CenterOfMass);
}
