/// @file SelfAnalyticsManager: its subscriptions and event names.
#include "level/progression/SelfAnalyticsManager.h"

#include "core/config/Landmark.h"
#include "packages/incremental/IncrementalData.h"
#include "platform/assets/AssetField.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/sdk/Services.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

// Turns gameplay signals into analytics design events. Awake subscribes to the non-null listed
// records and to one landmark signal shared by the whole program; the handlers build an event name
// and pass it to the analytics service. The subscription tokens tie those callbacks, which capture
// this object, to its lifetime, so they are dropped when it is destroyed.
REGISTER_COMPONENT(SelfAnalyticsManager);

// Created on the first call, so the sender and the listener may ask for it in either order and get
// the same signal.
SelfAnalyticsManager::LandmarkReached& SelfAnalyticsManager::onLandmarkReached() {
  static LandmarkReached s_Event;
  return s_Event;
}

// Emptying the list first makes a repeated Awake replace the subscriptions instead of reporting
// each event twice.
void SelfAnalyticsManager::Awake() {
  m_Subscriptions.clear();
  for (const std::shared_ptr<IncrementalFramework::IncrementalData>& record : m_IncrementalDataList) {
    if (record == nullptr) continue;
    m_Subscriptions.push_back(record->onInstanceIncremented.Subscribe(
        [this](IncrementalFramework::IncrementalData& sender) { OnInstanceIncremented(sender); }));
  }
  m_Subscriptions.push_back(onLandmarkReached().Subscribe(
      [this](platform::Component* system, const Landmark& landmark, bool isNew, bool isBeforeEndHeight) {
        OnLandmarkReached(system, landmark, isNew, isBeforeEndHeight);
      }));
}

// The records are shared assets that outlive the scene: without this they would call a
// destroyed manager.
void SelfAnalyticsManager::OnDestroySpecific() { m_Subscriptions.clear(); }

void SelfAnalyticsManager::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_IncrementalDataList", m_IncrementalDataList);
}

// Three digits is a minimum width: step 7 gives 007, step 1000 gives 1000.
std::string SelfAnalyticsManager::IncrementalEventName(const IncrementalFramework::IncrementalData& record) {
  return fmt::format("Incremental:{}:{:03d}", record.GetName(), record.GetCurrentStep());
}

std::string SelfAnalyticsManager::LandmarkEventName(const Landmark& landmark) {
  // Truncated to whole metres; a height past the int range (damaged content) is held to it.
  const double metres = std::trunc(static_cast<double>(landmark.Height));
  // The clamp comes before the cast because converting a double outside the int range is
  // undefined; NaN and infinity give 0.
  const int whole = std::isfinite(metres) ? static_cast<int>(std::clamp<double>(
                                                metres, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
                                          : 0;
  return fmt::format("Landmark:{:04d}m_{}", whole, landmark.ID);
}

void SelfAnalyticsManager::OnInstanceIncremented(IncrementalFramework::IncrementalData& sender) {
  platform::Services::Analytics().NewDesignEvent(IncrementalEventName(sender));
}

void SelfAnalyticsManager::OnLandmarkReached(platform::Component*, const Landmark& landmark, bool isNew, bool) {
  // A landmark reached before is signalled again, and only the first time counts.
  if (!isNew) return;
  platform::Services::Analytics().NewDesignEvent(LandmarkEventName(landmark));
}
