/// @file Where the app hands the game its outside services (publishing SDK, analytics, haptics).
#pragma once

#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/HapticService.h"
#include "platform/sdk/PublisherSdk.h"

#include <memory>

namespace platform {

/// Holds the services wired by the app. Until one is wired, the getter returns a silent
/// stand-in that logs once, so game code never checks for null.
class Services {
 public:
  static PublisherSdk& Publisher();
  static AnalyticsSdk& Analytics();
  static HapticService& Haptics();

  static void SetPublisher(std::unique_ptr<PublisherSdk> sdk);
  static void SetAnalytics(std::unique_ptr<AnalyticsSdk> analytics);
  static void SetHaptics(std::unique_ptr<HapticService> haptics);
  /// Drops every wired service (tests, shutdown).
  static void Reset();
};

}  // namespace platform
