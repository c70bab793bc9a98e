/// @file StructureSpawner: its shape through the node manager.
#include "level/data/StructureSpawner.h"

#include "platform/assets/AssetField.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/StartingShapeData.h"

// Hands m_Model to the node manager, to be built at this object's world x and y, when the
// component starts. No record of the build is kept, so another CreateShape call asks for the shape
// again.
REGISTER_COMPONENT(StructureSpawner);

void StructureSpawner::DescribeFields(platform::FieldList& fields) { fields.Add("m_Model", m_Model); }

void StructureSpawner::CreateShape() {
  BallManager* balls = BallManager::Instance();
  if (balls == nullptr || m_Model == nullptr) {
    // With a shape set but no node manager, the call ends without a warning.
    if (m_Model == nullptr) platform::Log::Warning("StructureSpawner on '{}' has no shape to build", gameObject().GetName());
    return;
  }
  const glm::vec3 at = transform().position();
  balls->CreateShape(m_Model.get(), glm::vec2(at.x, at.y), false, false);
}
