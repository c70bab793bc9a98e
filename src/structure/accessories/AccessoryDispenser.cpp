/// @file AccessoryDispenser: requests from dragged nodes; the stock does the rest.
#include "structure/accessories/AccessoryDispenser.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "structure/nodes/Ball.h"

REGISTER_COMPONENT(AccessoryDispenser);

void AccessoryDispenser::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_AccessoryPrefab", m_AccessoryPrefab);
  fields.Add("m_MaxQuantity", m_MaxQuantity);
}

void AccessoryDispenser::OnValidate() { KeepQuantityWithinLimit(*this); }

void AccessoryDispenser::Start() { ShowPreviews(*this); }

void AccessoryDispenser::RequestAccessory(Ball* ball) {
  // Checked only for a positive maximum, since the count is never below 0 and a negative maximum
  // would otherwise always look reached.
  if (m_MaxQuantity > 0 && DispensedAccessoryCount() >= m_MaxQuantity) return;
  // GiveAll takes a reference, so a null node has to stop here.
  if (ball == nullptr || ball->m_IsLinked) return;
  GiveAll(*this, *ball);
}

// A given accessory that is gone stops counting, so a dispenser still switched on can give another
// at the next request.
void AccessoryDispenser::LateUpdate() { Refill(*this); }
