/// @file MissionViewModel: the board, collecting and tracking.
#include "packages/meta/missions/MissionViewModel.h"

#include "packages/data/DataStore.h"
#include "packages/meta/missions/MissionTracker.h"
#include "packages/meta/missions/MissionView.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace Korvan::Meta::Missions {

// Runs the mission board: it fills the list from the catalogue up to activeCount, feeds events to
// the missions and pays for finished ones. InitializeViewModel loads the data, but the board
// becomes ready only when FillCollectible brings the reward and the fallback. Track moves values
// on, Collect pays and then calls Refill for the freed place, and changes are saved through
// DataStore. Without a config m_Progress is null, and the methods that need it do nothing.
void MissionViewModel::InitializeViewModel() {
  const auto progresses = Data::DataStore::GetProgresses<MissionProgress>();
  m_Progress = progresses.empty() ? nullptr : progresses.front();
  m_Config = m_Progress != nullptr ? Data::DataStore::GetConfig<MissionConfig>(m_Progress->configId) : nullptr;
  if (m_Config == nullptr) {
    platform::Log::Warning("Missions: no mission board is configured");
    m_Progress = nullptr;
    return;
  }
  Refill();
}

void MissionViewModel::DisposeManaged() {
  m_Reward = nullptr;
  m_Fallback = nullptr;
  m_Progress = nullptr;
  m_Config = nullptr;
}

void MissionViewModel::FillCollectible(Collectibles::Collectible* reward, Collectibles::Collectible* fallback) {
  m_Reward = reward;
  m_Fallback = fallback;
  if (m_Reward != nullptr) m_Reward->NextPick();
  // Ready must come before the flush, because Flush does nothing while the board is not ready.
  OnInitializationComplete();
  MissionTracker::Flush();
}

Collectibles::Collectible* MissionViewModel::RewardPick() const {
  Collectibles::Collectible* pick = m_Reward != nullptr ? m_Reward->NextPick() : nullptr;
  return pick != nullptr ? pick : m_Fallback;
}

// Looks over catalogue, board and collected ids, so a new mission cannot take an id that a
// catalogue entry still needs. Highest ids of 5, 7 and 3 give 8; with no ids at all the result is
// 1.
int MissionViewModel::FreshId() const {
  int highest = 0;
  if (m_Config != nullptr) {
    for (const MissionTemplate& mission : m_Config->missions) highest = std::max(highest, mission.id);
  }
  if (m_Progress != nullptr) {
    for (const auto& mission : m_Progress->missions) highest = std::max(highest, mission->id);
    for (int id : m_Progress->completedIds) highest = std::max(highest, id);
  }
  return highest + 1;
}

int MissionViewModel::AddNewMission(std::shared_ptr<Mission> mission) {
  if (mission == nullptr || m_Progress == nullptr) return 0;
  if (const auto stored = m_Progress->Find(mission->id)) {
    if (stored == mission) return mission->id;
  }
  // The same object was settled above, so an id found here belongs to another mission and this one
  // is renumbered.
  if (mission->id == 0 || m_Progress->Find(mission->id) != nullptr) mission->id = FreshId();
  m_Progress->missions.push_back(mission);
  Data::DataStore::Write(Data::ParsingMasks::Json);
  missionAdded.Invoke(*mission);
  return mission->id;
}

std::shared_ptr<Mission> MissionViewModel::FindMission(int missionId) const {
  return m_Progress != nullptr ? m_Progress->Find(missionId) : nullptr;
}

// Unlike Collect, this neither pays nor notes the id as collected, so a later Refill can hand out
// a catalogue mission again.
bool MissionViewModel::RemoveMission(int missionId) {
  if (m_Progress == nullptr) return false;
  const auto removed = std::erase_if(m_Progress->missions, [&](const auto& mission) { return mission->id == missionId; });
  if (removed == 0) return false;
  Data::DataStore::Write(Data::ParsingMasks::Json);
  missionRemoved.Invoke(missionId);
  return true;
}

bool MissionViewModel::Collect(int missionId) {
  const std::shared_ptr<Mission> mission = FindMission(missionId);
  if (mission == nullptr || !mission->IsGoalReached()) return false;
  Collectibles::Collectible* paid = nullptr;
  if (m_Reward != nullptr && m_Reward->CollectDelta(1, true)) {
    paid = m_Reward;
  } else if (m_Fallback != nullptr && m_Fallback->CollectDelta(1, true)) {
    paid = m_Fallback;
  }
  if (paid == nullptr) {
    platform::Log::Error("Missions: the reward of mission {} could not be paid; it stays on the board", missionId);
    return false;
  }
  // The id is noted and the mission erased before Refill, so that its place is free and it is not
  // handed out again: with activeCount 3, a catalogue of 1 to 4 and 1, 2, 3 on the board,
  // collecting 2 leaves 1, 3, 4.
  if (m_Config != nullptr && m_Config->FindTemplate(missionId) != nullptr) m_Progress->completedIds.push_back(missionId);
  std::erase(m_Progress->missions, mission);
  Refill();
  Data::DataStore::Write(Data::c_ForceWrite);
  missionRemoved.Invoke(missionId);
  collected.Invoke(*paid, 1);
  return true;
}

void MissionViewModel::DestroyView(MissionView& view) {
  if (view.MissionId() != 0) RemoveMission(view.MissionId());
  view.Dispose();
}

int MissionViewModel::Track(std::string_view eventId, float amount) {
  if (m_Progress == nullptr || eventId.empty()) return 0;
  int fed = 0;
  // A mission's event may take it off the board (a screen collecting it): walk a copy.
  const std::vector<std::shared_ptr<Mission>> missions = m_Progress->missions;
  for (const auto& mission : missions) {
    if (mission->eventId != eventId) continue;
    // AddValue only adds, so a best value is passed as the difference: at 40, a report of 55 adds
    // 15 and one of 30 adds 0.
    mission->AddValue(mission->keepBest ? std::max(0.0f, amount - mission->value) : amount);
    ++fed;
  }
  if (fed > 0) Data::DataStore::Write(Data::ParsingMasks::Json);
  return fed;
}

void MissionViewModel::Refill() {
  if (m_Config == nullptr || m_Progress == nullptr) return;
  for (const MissionTemplate& entry : m_Config->missions) {
    // Missions added by views count towards the limit too, so they can hold back catalogue
    // entries.
    if (static_cast<int>(m_Progress->missions.size()) >= m_Config->activeCount) break;
    const auto& done = m_Progress->completedIds;
    if (m_Progress->Find(entry.id) != nullptr || std::find(done.begin(), done.end(), entry.id) != done.end()) continue;
    auto mission = std::make_shared<Mission>(entry.title, entry.goalValue, entry.description, 0.0f);
    mission->id = entry.id;
    mission->eventId = entry.eventId;
    mission->keepBest = entry.keepBest;
    m_Progress->missions.push_back(mission);
    missionAdded.Invoke(*mission);
  }
}

}  // namespace Korvan::Meta::Missions
