/// @file Audio: the engine's one AudioSystem.
#pragma once

#include "platform/audio/AudioSystem.h"

namespace platform {

/// Static access to the engine's sound player. It starts silent; the app installs the device
/// output (AudioDevice::Open) and the synthesised clips at start-up.
class Audio {
 public:
  static AudioSystem& System();
  /// Silent output, default mixer, no clips, nothing playing; tests call it in their set-up.
  static void Reset();
};

}  // namespace platform
