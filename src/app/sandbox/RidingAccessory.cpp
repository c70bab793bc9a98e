/*
 * Holds an object at a fixed offset from the node it is attached to, moving it once on attachment
 * and again in every late update, and destroys it once that node is gone.
 */
#include "sandbox/RidingAccessory.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/nodes/Ball.h"

namespace app {

REGISTER_COMPONENT_AS(RidingAccessory, "RidingAccessory");

void RidingAccessory::DescribeFields(platform::FieldList& fields) { fields.Add("m_Offset", m_Offset); }

void RidingAccessory::AttachToBall(Ball& ball) {
  NodeAccessory::AttachToBall(ball);
  m_Riding = true;
  Follow();
}

void RidingAccessory::LateUpdate() {
  // Tells "not attached yet" from "node gone"; without it an unattached accessory would destroy
  // itself.
  if (!m_Riding) return;
  if (!m_AttachedBall) {
    platform::Destroy(gameObject());
    return;
  }
  Follow();
}

void RidingAccessory::Follow() {
  const glm::vec3 at = m_AttachedBall->transform().position();
  transform().SetPosition({at.x + m_Offset.x, at.y + m_Offset.y, at.z});
  transform().SetRotationZ(0.0f);
}

}  // namespace app
