/// @file The bonus chest's event: its opening animation has ended.
#pragma once

#include "platform/scene/Signal.h"

/// Events of the bonus-level chest, raised by the chest of the end-of-level minigame and heard by
/// the bonus level's settings, which pay the chest's coins.
struct ChestEvents {
  static platform::Signal<>& EventOnChestAnimationComplete() {
    static platform::Signal<> s_Event;
    return s_Event;
  }
};
