/// @file MissionTracker: the game's way to feed missions from what happens in play.
#pragma once

#include <string_view>

namespace Korvan::Meta::Missions {

/// The game reports events by id ("NodesPlaced", "LevelsWon", "BestHeight" …) with an
/// amount; every mission on the board fed by that id takes it, whether the board is shown or
/// not. Reports made before the missions are ready wait (up to c_MaxWaiting, the oldest
/// dropped first, logged) and are applied, in order, once they are.
class MissionTracker {
 public:
  static constexpr int c_MaxWaiting = 256;

  static void Report(std::string_view eventId, float amount);
  /// Applies the waiting reports when the missions are ready (called by the board).
  static void Flush();
  static int WaitingCount();
  /// Forgets the waiting reports (tests).
  static void Reset();
};

}  // namespace Korvan::Meta::Missions
