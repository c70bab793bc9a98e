/// @file AccessoryStock: previews, giving and the refill, for both dispensers.
#include "structure/accessories/AccessoryStock.h"

#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/accessories/NodeAccessory.h"
#include "structure/nodes/Ball.h"

#include <glm/gtc/quaternion.hpp>

void AccessoryStock::KeepQuantityWithinLimit(const platform::Component& dispenser) {
  // Negative values pass unchanged, because they mean no limit on previews; 150 becomes 100.
  if (m_MaxQuantity <= c_MaxQuantityLimit) return;
  platform::Log::Warning("AccessoryDispenser '{}': m_MaxQuantity = {} is above {}; using {}",
                         dispenser.gameObject().GetName(), m_MaxQuantity, c_MaxQuantityLimit,
                         c_MaxQuantityLimit);
  m_MaxQuantity = c_MaxQuantityLimit;
}

void AccessoryStock::ShowPreviews(platform::Component& dispenser) {
  // A maximum of 3 shows 3 previews, -1 shows 10 and 0 shows none.
  const int count =
      m_MaxQuantity > 0 ? m_MaxQuantity : (m_MaxQuantity < 0 ? c_UnlimitedPreviewCount : 0);
  for (int i = 0; i < count; ++i) AddPreview(dispenser);
}

NodeAccessory* AccessoryStock::MakeAccessory(const platform::Component& dispenser,
                                             glm::vec3 position) const {
  if (!m_AccessoryPrefab) {
    platform::Log::Error("AccessoryDispenser '{}': m_AccessoryPrefab is empty; nothing to give",
                         dispenser.gameObject().GetName());
    return nullptr;
  }
  platform::SceneObject* object =
      platform::Instantiate(*m_AccessoryPrefab.Get(), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  NodeAccessory* accessory = object != nullptr ? object->GetComponent<NodeAccessory>() : nullptr;
  if (accessory == nullptr) {
    platform::Log::Error("AccessoryDispenser '{}': the template '{}' holds no NodeAccessory",
                         dispenser.gameObject().GetName(), m_AccessoryPrefab.m_Path);
    // The copy is already in the scene, so one without the component is removed again rather than
    // left behind.
    if (object != nullptr) platform::Destroy(*object);
  }
  return accessory;
}

void AccessoryStock::AddPreview(platform::Component& dispenser) {
  NodeAccessory* preview = MakeAccessory(dispenser, dispenser.transform().position());
  if (preview == nullptr) return;
  preview->AttachToDispenser(dispenser);
  m_Previews.emplace_back(preview);
}

void AccessoryStock::GiveAll(platform::Component& dispenser, Ball& ball) {
  // Attaching calls virtual code that may destroy the node, so this reference is what tells
  // whether `ball` can still be used.
  const platform::Ref<Ball> target(&ball);
  // The count is read afresh on each pass: with a maximum of 3 and 1 already given, two more are
  // made. A maximum of 0 or below never enters the loop.
  while (DispensedAccessoryCount() < m_MaxQuantity) {
    NodeAccessory* accessory = MakeAccessory(dispenser, ball.transform().position());
    // A template that gives nothing would loop for ever: stop at the first failure.
    if (accessory == nullptr) break;
    // Recorded before attaching, so the count rises even if the accessory is lost while attaching,
    // and the loop still ends at the maximum.
    m_DispensedAccessories.emplace_back(accessory);
    accessory->AttachToBall(ball);
    if (m_MaxQuantity > 0 && !m_Previews.empty()) {
      if (NodeAccessory* preview = m_Previews.front().Get()) {
        platform::Destroy(preview->gameObject());
      }
      // The entry goes even when its preview is already gone, so one entry leaves the list for
      // each accessory given.
      m_Previews.erase(m_Previews.begin());
    }
    // Without this stop the next pass would read the position of a node that no longer exists.
    if (!target) break;
  }
  // After an early stop, say 2 given of 3, the dispenser stays on and can give the rest later.
  if (DispensedAccessoryCount() >= m_MaxQuantity) dispenser.gameObject().SetActive(false);
}

void AccessoryStock::Refill(platform::Component& dispenser) {
  for (std::size_t i = 0; i < m_DispensedAccessories.size();) {
    if (m_DispensedAccessories[i]) {
      ++i;
      continue;
    }
    // Erasing moves the next entry into this index, so `i` advances only past entries that are
    // kept.
    m_DispensedAccessories.erase(m_DispensedAccessories.begin() + static_cast<std::ptrdiff_t>(i));
    // With a maximum of 3, 2 given and 1 preview, losing one given accessory leaves 1 given and 2
    // previews.
    if (m_MaxQuantity > 0) AddPreview(dispenser);
  }
}
