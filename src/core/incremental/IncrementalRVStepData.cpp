#include "core/incremental/IncrementalRVStepData.h"

#include "core/remote/RemoteConfigLoader.h"
#include "packages/incremental/IncrementalData.h"
#include "platform/sdk/Services.h"

namespace {

/// The step falls on the offer rhythm.
bool OnRVStep(int step, int rvStep) {
  // Tested first, because the remainder below would divide by zero. With rvStep 3, steps 3 and 6
  // match and step 4 does not.
  if (rvStep == 0) return false;
  if (rvStep == -1) return true;
  return step % rvStep == 0;
}

}  // namespace

bool IncrementalRVStepData::GetRVState(const IncrementalFramework::IncrementalData* data) const {
  if (data == nullptr) return false;
  const RemoteSettings::RemoteIncrementalRVSettings& settings = RemoteConfigLoader::RemoteIncrementalRVSettings;
  // This mode decides alone: when it is on, a refusal here does not fall through to the
  // out-of-money rule.
  if (settings.ShowRVOnStep) {
    const int step = data->GetCurrentStep();
    // Step 0 needs its own check, since 0 % rvStep is 0 and would match. The video service is
    // asked last, only when the other conditions hold.
    return step >= 1 && OnRVStep(step, settings.RVStep) && !data->IsMaxStep() &&
           platform::Services::Publisher().IsRewardedVideoAvailable();
  }
  if (settings.ShowRVOnOutOfMoney) {
    return !data->IsNextStepBuyable() && !data->IsMaxStep() &&
           platform::Services::Publisher().IsRewardedVideoAvailable();
  }
  return false;
}
