/// @file Goal fields and its choice of look.
#include "crowd/goals/Goal.h"

#include "core/abtests/ABTestManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"

REGISTER_COMPONENT(Goal);

void Goal::Awake() {
  m_Complete = false;
  const bool threeD = static_cast<bool>(ABTestManager::s_3DMode());
  for (const platform::Ref<platform::SceneObject>& object : m_2DObjects) {
    if (object) object->SetActive(!threeD);
  }
  for (const platform::Ref<platform::SceneObject>& object : m_3DObjects) {
    if (object) object->SetActive(threeD);
  }
}

void Goal::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_2DObjects", m_2DObjects);
  fields.Add("m_3DObjects", m_3DObjects);
  fields.Add("m_FinalPositions", m_FinalPositions);
}
