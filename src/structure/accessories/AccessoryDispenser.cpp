/// @file AccessoryDispenser: previews, requests and the refill after each frame.
#include "structure/accessories/AccessoryDispenser.h"

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/accessories/NodeAccessory.h"
#include "structure/nodes/Ball.h"

#include <glm/gtc/quaternion.hpp>

REGISTER_COMPONENT(AccessoryDispenser);

void AccessoryDispenser::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_AccessoryPrefab", m_AccessoryPrefab);
  fields.Add("m_MaxQuantity", m_MaxQuantity);
}

void AccessoryDispenser::Start() {
  const int count =
      m_MaxQuantity > 0 ? m_MaxQuantity : (m_MaxQuantity < 0 ? c_UnlimitedPreviewCount : 0);
  for (int i = 0; i < count; ++i) AddPreview();
}

NodeAccessory* AccessoryDispenser::MakeAccessory(glm::vec3 position) const {
  if (!m_AccessoryPrefab) {
    platform::Log::Error("AccessoryDispenser '{}': m_AccessoryPrefab is empty; nothing to give",
                         gameObject().GetName());
    return nullptr;
  }
  platform::SceneObject* object =
      platform::Instantiate(*m_AccessoryPrefab.Get(), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  NodeAccessory* accessory = object != nullptr ? object->GetComponent<NodeAccessory>() : nullptr;
  if (accessory == nullptr) {
    platform::Log::Error("AccessoryDispenser '{}': the template '{}' holds no NodeAccessory",
                         gameObject().GetName(), m_AccessoryPrefab.m_Path);
    if (object != nullptr) platform::Destroy(*object);
  }
  return accessory;
}

void AccessoryDispenser::AddPreview() {
  NodeAccessory* preview = MakeAccessory(transform().position());
  if (preview == nullptr) return;
  preview->AttachToDispenser(*this);
  m_Previews.emplace_back(preview);
}

void AccessoryDispenser::RequestAccessory(Ball* ball) {
  if (m_MaxQuantity > 0 && DispensedAccessoryCount() >= m_MaxQuantity) return;
  if (ball == nullptr || ball->m_IsLinked) return;
  const platform::Ref<Ball> target(ball);
  while (DispensedAccessoryCount() < m_MaxQuantity) {
    NodeAccessory* accessory = MakeAccessory(ball->transform().position());
    // A template that gives nothing would loop for ever: stop at the first failure.
    if (accessory == nullptr) break;
    m_DispensedAccessories.emplace_back(accessory);
    accessory->AttachToBall(*ball);
    if (m_MaxQuantity > 0 && !m_Previews.empty()) {
      if (NodeAccessory* preview = m_Previews.front().Get()) {
        platform::Destroy(preview->gameObject());
      }
      m_Previews.erase(m_Previews.begin());
    }
    if (!target) break;
  }
  if (DispensedAccessoryCount() >= m_MaxQuantity) gameObject().SetActive(false);
}

void AccessoryDispenser::LateUpdate() {
  for (std::size_t i = 0; i < m_DispensedAccessories.size();) {
    if (m_DispensedAccessories[i]) {
      ++i;
      continue;
    }
    m_DispensedAccessories.erase(m_DispensedAccessories.begin() + static_cast<std::ptrdiff_t>(i));
    if (m_MaxQuantity > 0) AddPreview();
  }
}
