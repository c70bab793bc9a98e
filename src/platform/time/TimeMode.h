/// @file Which clock a timer follows.
#pragma once

namespace platform {

/// GAME follows Time::time (scaled, stands still at time scale 0); UNSCALED follows real time.
enum class TimeMode { GAME, UNSCALED };

}  // namespace platform
