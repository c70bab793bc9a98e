/*
 * Keeps the zone hidden from Awake until the pick-up, then moves it up one level in the hierarchy,
 * shows it and switches it on before the base pick-up removes the object.
 */
#include "powerups/NoGravityZonePowerup.h"

#include "elements/NoGravityZoneController.h"
#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

void NoGravityZonePowerup::DescribeFields(platform::FieldList& fields) {
  PowerUpBase::DescribeFields(fields);
  fields.Add("m_NoGravityZoneInstance", m_NoGravityZoneInstance);
}

void NoGravityZonePowerup::Awake() {
  if (NoGravityZoneController* zone = m_NoGravityZoneInstance.Get()) {
    zone->gameObject().SetActive(false);
  } else {
    platform::Log::Error("No-gravity power-up '{}' holds no zone; its pick-up only pops", gameObject().GetName());
  }
}

void NoGravityZonePowerup::OnPickup(Ball& ball) {
  if (NoGravityZoneController* zone = m_NoGravityZoneInstance.Get()) {
    // Must precede the base call: destroying this object would take a zone still parented to it
    // along.
    zone->transform().SetParent(transform().parent(), true);
    zone->gameObject().SetActive(true);
    zone->ActivateZone(true);
  }
  PowerUpBase::OnPickup(ball);
}
