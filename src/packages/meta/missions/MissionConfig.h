/// @file MissionConfig: the mission board as authored: its catalogue and its reward.
#pragma once

#include "packages/data/Config.h"

#include <string>
#include <vector>

namespace platform {
class FieldList;
}

namespace Korvan::Meta::Missions {

/// One mission of the catalogue.
struct MissionTemplate {
  /// Unique in the catalogue; the stored mission keeps it.
  int id = 0;
  std::string eventId;
  bool keepBest = false;
  std::string title;
  std::string description;
  float goalValue = 1.0f;

  void DescribeFields(platform::FieldList& fields);
};

/// The board: the catalogue in the order missions are handed out, how many are active at
/// once, the weighted-random reward and the collectible paid when that reward is missing.
class MissionConfig : public Data::Config {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void OnValidate() override;
  std::shared_ptr<Data::Progress> CreateProgress() const override;

  /// The catalogue entry with this id, or null.
  const MissionTemplate* FindTemplate(int templateId) const;

  int WeightedRandomCollectibleId = 0;
  int fallbackId = 0;
  int activeCount = 3;
  std::vector<MissionTemplate> missions;
};

}  // namespace Korvan::Meta::Missions
