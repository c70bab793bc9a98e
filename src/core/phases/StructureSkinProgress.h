/// @file StructureSkinProgress: the skin manager's progress step on a won level.
#pragma once

/// Implemented by the structure skin manager; when it is active, a won level advances the
/// progress towards the next skin before the success screen shows.
class StructureSkinProgress {
 public:
  virtual ~StructureSkinProgress() = default;
  virtual void UpdateProgress() = 0;
};
