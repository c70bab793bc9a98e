/// @file Design events for the analytics service: a name and a float value.
#pragma once

#include <string>

namespace platform {

/// Records design events. The app wires the concrete service (a JSON-lines file on desktop).
class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  virtual void NewDesignEvent(const std::string& eventName, float eventValue) = 0;
  /// An event that carries no value; a service without the notion records it with 0.
  virtual void NewDesignEvent(const std::string& eventName) { NewDesignEvent(eventName, 0.0f); }
};

}  // namespace platform
