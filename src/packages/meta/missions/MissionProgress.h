/// @file MissionProgress: the missions on the board and those already collected.
#pragma once

#include "packages/data/Progress.h"
#include "packages/meta/missions/Mission.h"

#include <memory>
#include <vector>

namespace Korvan::Meta::Missions {

/// The active missions in board order, and the catalogue ids collected (never handed out
/// again). Stored as {"missions": [...], "completedIds": [...]}; a mission that does not read
/// is left out (logged), and two missions never share an id.
class MissionProgress : public Data::Progress {
 public:
  std::string TypeName() const override { return "MissionProgress"; }
  /// Empties both lists.
  void Reset() override;
  void Validate(std::string_view where) override;
  nlohmann::json ToJson() const override;
  void FromJson(const nlohmann::json& json, std::string_view where) override;

  std::shared_ptr<Mission> Find(int missionId) const;

  std::vector<std::shared_ptr<Mission>> missions;
  std::vector<int> completedIds;
};

}  // namespace Korvan::Meta::Missions
