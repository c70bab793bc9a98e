/// @file ShopSaver: the scene object that writes the shop's files when the app leaves or returns
/// to the foreground.
#pragma once

#include "platform/scene/Component.h"

namespace Korvan::Shop {

/// Made once per run by Shop::Initialize, on an object named "ShopSaver" kept across scene
/// loads. The shop already saves after every change; this covers a save that failed since.
class ShopSaver : public platform::Component {
 public:
  static constexpr const char* c_ObjectName = "ShopSaver";

  /// The app was paused (true) or resumed (false): Shop::SaveProgression.
  void OnApplicationPause(bool paused);

  /// Passes the app's pause or resume to the run's saver, if there is one. The app calls it
  /// from its lifecycle events.
  static void NotifyApplicationPause(bool paused);
};

}  // namespace Korvan::Shop
