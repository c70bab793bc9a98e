/// @file RVModuleConfig and RVModuleProgress fields.
#include "packages/meta/rvmodules/RVModuleConfig.h"

#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

namespace Korvan::Meta::RVModules {

// Maps an offer's settings and its open count to named fields, and corrects values out of range.
// Both checks replace the bad value and leave a warning: a multiplier below 1 becomes 1, a
// negative open count becomes 0.
void RVModuleConfig::DescribeFields(platform::FieldList& fields) {
  Data::Config::DescribeFields(fields);
  // "type" names the asset's own type in its file, so the kind is written "moduleType".
  fields.Add("moduleType", type);
  fields.Add("rvMultiplier", rvMultiplier);
  fields.Add("RandomCollectibleId", RandomCollectibleId);
  fields.Add("exceptionLabels", exceptionLabels);
  fields.Add("fallbackId", fallbackId);
}

void RVModuleConfig::OnValidate() {
  // A multiplier of 0 or -2 ends up as 1, the plain payout without a bonus.
  if (rvMultiplier < 1) {
    platform::Log::Warning("{}: rvMultiplier {} would take from a reward; it is 1", GetPath(), rvMultiplier);
    rvMultiplier = 1;
  }
}

std::shared_ptr<Data::Progress> RVModuleConfig::CreateProgress() const { return std::make_shared<RVModuleProgress>(); }

void RVModuleProgress::DescribeFields(platform::FieldList& fields) { fields.Add("moduleOpenCount", moduleOpenCount); }

void RVModuleProgress::Validate(std::string_view where) {
  if (moduleOpenCount >= 0) return;
  // Logged before the reset, so that the message still shows the bad count.
  platform::Log::Warning("{}: an open count of {} cannot be; it is 0", where, moduleOpenCount);
  moduleOpenCount = 0;
}

}  // namespace Korvan::Meta::RVModules
