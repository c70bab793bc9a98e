/// @file GoalListener: how a goal tells the level manager, which sits above the crowd, that it
/// was reached.
#pragma once

class Goal;

/// Implemented by the level manager and found with FindInterface<GoalListener>(): the goal
/// reports its completion through it and asks whether the whole crowd is in.
class GoalListener {
 public:
  virtual ~GoalListener() = default;
  /// A node of the structure settled in `goal`: the level's goal is now `goal`, and every worker
  /// heads for node `ballIndex`.
  virtual void ReachedGoal(int ballIndex, Goal& goal) = 0;
  /// Every worker of the level has reached the exit; false for a level without workers, which
  /// never completes.
  virtual bool LevelComplete() const { return false; }
};
