/// @file An analytics service for tests that keeps every design event.
#pragma once

#include "platform/sdk/AnalyticsSdk.h"

#include <string>
#include <utility>
#include <vector>

namespace coretest {

class RecordingAnalytics final : public platform::AnalyticsSdk {
 public:
  std::vector<std::pair<std::string, float>> events;
  void NewDesignEvent(const std::string& name, float value) override { events.emplace_back(name, value); }
};

}  // namespace coretest
