/// @file AccessoryDispenserGPE: the snap area's apply step gives the stock.
#include "structure/accessories/AccessoryDispenserGPE.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"

REGISTER_COMPONENT(AccessoryDispenserGPE);

void AccessoryDispenserGPE::DescribeFields(platform::FieldList& fields) {
  GPESnap::DescribeFields(fields);
  fields.Add("m_AccessoryPrefab", m_AccessoryPrefab);
  fields.Add("m_MaxQuantity", m_MaxQuantity);
}

void AccessoryDispenserGPE::OnValidate() { KeepQuantityWithinLimit(*this); }

void AccessoryDispenserGPE::Start() {
  // The base part of the set-up runs before any preview is made.
  GPESnap::Start();
  ShowPreviews(*this);
}

void AccessoryDispenserGPE::ApplyBall(Ball& ball) {
  // The base step goes first, so listeners of OnApplyEffect run before the node has received
  // anything from this catch. No linked test is needed here, as the area applies linked nodes
  // only.
  GPESnap::ApplyBall(ball);
  GiveAll(*this, ball);
}

void AccessoryDispenserGPE::LateUpdate() { Refill(*this); }
