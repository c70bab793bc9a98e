/// @file IncrementalRVStepData: when an upgrade button offers a free step for a rewarded video.
#pragma once

#include "platform/assets/DataAsset.h"

namespace IncrementalFramework {
class IncrementalData;
}

/// The rewarded-video offer rule of the upgrade buttons, read from the remote settings
/// (RemoteIncrementalRVSettings) at every call. Holds no fields of its own.
class IncrementalRVStepData : public platform::DataAsset {
 public:
  /// With ShowRVOnStep: from step 1, on every RVStep-th step (0: never, -1: every step), while a
  /// step is left and a video is available. Else with ShowRVOnOutOfMoney: while the balance
  /// cannot pay the next step, a step is left and a video is available. Else never; never for no
  /// record.
  bool GetRVState(const IncrementalFramework::IncrementalData* data) const;
};
