/// @file CrowdLevel: what a worker reads of the level manager, which sits above the crowd.
#pragma once

#include "platform/scene/Signal.h"

#include <optional>
#include <string>

class Goal;

/// Implemented by the level manager and found with FindInterface<CrowdLevel>() when a worker is
/// made: the goal event every worker heads for, whether the structure is linked to the goal's
/// nodes, and the level's own worker picture.
class CrowdLevel {
 public:
  virtual ~CrowdLevel() = default;
  /// Raised when a node of the structure settles in the goal: its slot and the goal.
  virtual platform::Signal<int, Goal&>& GoalReachedEvent() = 0;
  /// The structure links to the goal's nodes: a worker that finds no path from then on is
  /// carried to its target after a while.
  virtual bool ConnectedToChief() const = 0;
  /// Every worker can reach the exit already, so none takes a construction node as target.
  virtual bool EveryoneCanReachExit() const { return false; }
  /// A picture the level gives its workers instead of the shop's skin (drawn afresh for each
  /// worker), or nothing.
  virtual std::optional<std::string> LevelCharacterSprite() const { return std::nullopt; }
};
