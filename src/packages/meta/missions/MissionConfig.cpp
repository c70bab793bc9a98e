/// @file MissionConfig fields and checks.
#include "packages/meta/missions/MissionConfig.h"

#include "packages/meta/missions/MissionProgress.h"
#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

#include <cmath>
#include <set>

namespace Korvan::Meta::Missions {

// Describes the mission catalogue with its reward settings and mends unusable entries.
// DescribeFields ties the stored keys to the members, and OnValidate trims the list so that the
// remaining ids are unique and non-zero and the goals finite. FindTemplate can then stop at its
// first match.
void MissionTemplate::DescribeFields(platform::FieldList& fields) {
  fields.Add("id", id);
  fields.Add("eventId", eventId);
  fields.Add("keepBest", keepBest);
  fields.Add("title", title);
  fields.Add("description", description);
  fields.Add("goalValue", goalValue);
}

void MissionConfig::DescribeFields(platform::FieldList& fields) {
  Data::Config::DescribeFields(fields);
  fields.Add("WeightedRandomCollectibleId", WeightedRandomCollectibleId);
  fields.Add("fallbackId", fallbackId);
  fields.Add("activeCount", activeCount);
  fields.Add("missions", missions);
}

void MissionConfig::OnValidate() {
  if (activeCount < 0) {
    platform::Log::Warning("{}: activeCount {} cannot be; it is 0", GetPath(), activeCount);
    activeCount = 0;
  }
  std::set<int> seen;
  std::erase_if(missions, [&](const MissionTemplate& mission) {
    // Id 0 is refused before it reaches the set. Of several entries with one id the first stays:
    // ids 4, 4, 0, 7 become 4 and 7.
    if (mission.id == 0 || !seen.insert(mission.id).second) {
      platform::Log::Error("{}: mission '{}' needs an id of its own (it has {}); it is left out", GetPath(),
                           mission.title, mission.id);
      return true;
    }
    if (!std::isfinite(mission.goalValue)) {
      platform::Log::Error("{}: mission {} has no goal; it is left out", GetPath(), mission.id);
      return true;
    }
    return false;
  });
}

std::shared_ptr<Data::Progress> MissionConfig::CreateProgress() const { return std::make_shared<MissionProgress>(); }

// The pointer goes into the missions vector, so it holds only until that list changes.
const MissionTemplate* MissionConfig::FindTemplate(int templateId) const {
  for (const MissionTemplate& mission : missions) {
    if (mission.id == templateId) return &mission;
  }
  return nullptr;
}

}  // namespace Korvan::Meta::Missions
