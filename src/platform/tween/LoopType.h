/// @file How a tween repeats.
#pragma once

namespace platform {

/// What each repeat of a looping tween does.
enum class LoopType {
  RESTART,      ///< jumps back to the start value and plays again
  YOYO,         ///< plays forwards, then backwards, and so on
  INCREMENTAL,  ///< each repeat starts where the previous one ended (value tweens only)
};

}  // namespace platform
