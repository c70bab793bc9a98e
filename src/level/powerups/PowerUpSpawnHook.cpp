/// @file PowerUpSpawnHook: the installed spawner and the record of requests.
#include "level/powerups/PowerUpSpawnHook.h"

#include "platform/log/Log.h"

#include <utility>

namespace {

// Keeps one process-wide record behind the static calls: the installed spawner, the requests so
// far and whether the lack of a spawner was logged. A request is stored first, then handed to the
// spawner if there is one.
struct SpawnHookRecord {
  PowerUpSpawnHook::Spawner spawner;
  std::vector<PowerUpRequest> requests;
  bool saidNoSpawner = false;
};

SpawnHookRecord& HookRecord() {
  static SpawnHookRecord record;
  return record;
}

}  // namespace

void PowerUpSpawnHook::SetSpawner(Spawner spawner) { HookRecord().spawner = std::move(spawner); }

void PowerUpSpawnHook::SpawnPowerUp(EPowerUpType type, glm::vec3 position, bool usePrefabUtility,
                                    platform::Transform* forcedParent) {
  SpawnHookRecord& record = HookRecord();
  // Stored before the spawner runs, so a request made from inside the spawner comes after the one
  // that caused it.
  record.requests.push_back({type, position});
  if (record.spawner) {
    record.spawner(type, position, usePrefabUtility, forcedParent);
    return;
  }
  if (!record.saidNoSpawner) {
    record.saidNoSpawner = true;
    platform::Log::Info(
        "No power-up spawner yet: the level's power-up requests (the first: {} at ({}, {})) are "
        "recorded and nothing is placed",
        ToString(type), position.x, position.y);
  }
}

const std::vector<PowerUpRequest>& PowerUpSpawnHook::Requests() { return HookRecord().requests; }

// Leaves the spawner and the logged flag alone, so the next level does not repeat the message.
void PowerUpSpawnHook::ClearRequests() { HookRecord().requests.clear(); }

void PowerUpSpawnHook::Reset() { HookRecord() = SpawnHookRecord{}; }
