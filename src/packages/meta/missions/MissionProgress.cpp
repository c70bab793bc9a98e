/// @file MissionProgress: the stored form.
#include "packages/meta/missions/MissionProgress.h"

#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

#include <cmath>
#include <set>

namespace Korvan::Meta::Missions {

// Holds the board's saved state and turns it into JSON and back. FromJson starts from empty lists
// and takes in what it can read, while Validate is a separate pass that enforces unique ids and
// finite numbers. Missions are shared pointers, so a view and the board work on the same object,
// and a change made through either is what ToJson writes.
void MissionProgress::Reset() {
  missions.clear();
  completedIds.clear();
}

std::shared_ptr<Mission> MissionProgress::Find(int missionId) const {
  for (const auto& mission : missions) {
    if (mission->id == missionId) return mission;
  }
  return nullptr;
}

nlohmann::json MissionProgress::ToJson() const {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& mission : missions) list.push_back(platform::FieldList::ToJson(*mission));
  return {{"missions", std::move(list)}, {"completedIds", completedIds}};
}

void MissionProgress::FromJson(const nlohmann::json& json, std::string_view where) {
  // Clearing first means that an early way out leaves an empty board rather than the former one.
  Reset();
  if (!json.is_object()) {
    platform::Log::Warning("{}: needs an object with 'missions'; the board starts empty", where);
    return;
  }
  platform::FieldContext context;
  context.where = where;
  if (const auto found = json.find("missions"); found != json.end()) {
    if (!found->is_array()) {
      platform::Log::Warning("{}: 'missions' needs a list; the board starts empty", where);
    } else {
      for (const nlohmann::json& entry : *found) {
        if (!entry.is_object()) {
          platform::Log::Warning("{}: a mission that is not an object is left out", where);
          continue;
        }
        auto mission = std::make_shared<Mission>();
        platform::FieldList::FromJson(*mission, entry, context);
        missions.push_back(std::move(mission));
      }
    }
  }
  // Read apart from the missions, so a bad mission list does not cost the collected ids.
  if (const auto found = json.find("completedIds"); found != json.end()) {
    std::string error;
    if (!platform::FieldTraits<std::vector<int>>::FromJson(*found, completedIds, context, error)) {
      platform::Log::Warning("{}: 'completedIds' {}; no mission counts as collected", where, error);
      // A failed read may have filled part of the list, so it is emptied.
      completedIds.clear();
    }
  }
}

void MissionProgress::Validate(std::string_view where) {
  std::set<int> seen;
  std::erase_if(missions, [&](const std::shared_ptr<Mission>& mission) {
    if (mission->id == 0 || !seen.insert(mission->id).second) {
      platform::Log::Warning("{}: a stored mission without an id of its own ({}) is left out", where, mission->id);
      return true;
    }
    return false;
  });
  for (const auto& mission : missions) {
    if (!std::isfinite(mission->goalValue)) mission->goalValue = 1.0f;
    // The base is mended before the value because the value falls back to it: a NaN base with a
    // value of -3 ends as 0 and 0.
    if (!std::isfinite(mission->baseValue)) mission->baseValue = 0.0f;
    if (!std::isfinite(mission->value) || mission->value < 0.0f) {
      platform::Log::Warning("{}: mission {} had the value {}; it starts again", where, mission->id, mission->value);
      mission->value = mission->baseValue;
    }
  }
}

}  // namespace Korvan::Meta::Missions
