/// @file StructureSkinProgress: the skin manager's progress step on a won level.
#pragma once

/// Implemented by the structure skin manager; while its offers are on, a won level advances the
/// progress towards the next skin before the success screen shows.
class StructureSkinProgress {
 public:
  virtual ~StructureSkinProgress() = default;
  /// The skin offers are switched on (the remote setting read when the manager was made).
  virtual bool IsActive() const = 0;
  virtual void UpdateProgress() = 0;
};
