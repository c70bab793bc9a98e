/// @file The special power-ups' spacing, candidates and choice, and the spawner's registry.
#include "powerups/PowerUpsFixture.h"

#include "level/chunks/ChunkData.h"
#include "level/data/LevelData.h"
#include "level/generation/ProceduralLevel.h"
#include "level/progression/ProgressionManager.h"
#include "platform/log/Log.h"
#include "platform/scene/Destroy.h"
#include "powerups/BombPowerUp.h"
#include "powerups/PowerUpSpawner.h"

#include <gtest/gtest.h>

#include <climits>

namespace powerupstest {
namespace {

using T = EPowerUpType;

class SpecialPowerUpsTest : public PowerUpsFixture {
 protected:
  // Each call puts a new controller on a new object, so a test calls this once, keeps the
  // reference and sets the fields it depends on by hand.
  SpecialPowerUpSpawnController& Controller() {
    return *platform::SceneManager::CreateObject("Special")->AddComponent<SpecialPowerUpSpawnController>();
  }

  // Kinds are added in the order given, one entry each, and an empty list gives a chunk that
  // offers nothing. The chunk starts without a parent; a test that goes through OnLevelGenerated
  // has to put it under the level itself.
  static ChunkData& Chunk(std::vector<T> slots) {
    ChunkData* chunk = platform::SceneManager::CreateObject("Chunk")->AddComponent<ChunkData>();
    for (const T type : slots) chunk->m_SpecialPowerUps.push_back({type, {{0.0f, 1.0f}}});
    return *chunk;
  }

  /// A power-up template of `type` (a bomb's component; only the kind is read).
  static TemplateAsset Template(T type, const std::string& path) {
    // The path goes into the TemplateAsset too, where it is readable as m_Path. That is how a test
    // tells apart two templates of the same kind.
    auto root = platform::SceneObject::CreateTemplate(path);
    root->AddComponent<BombPowerUp>()->m_Type = type;
    return TemplateAsset(root, path);
  }
};

// First possible at index 4; then two levels apart; the same level played again; never an
// ignored one.
TEST_F(SpecialPowerUpsTest, SpecialLevelsComeEverySecondLevelFromTheFifth) {
  SpecialPowerUpSpawnController& controller = Controller();
  controller.m_LevelsIndexToIgnore = {8};
  struct Case {
    int last;
    int index;
    bool special;
  };
  // Last -1 means that none has been placed yet. After 4, level 5 is one apart and refused, while
  // 6 is two apart and accepted. After 6, level 8 has the right distance but is ignored, and 9 is
  // accepted at three apart, so two is a minimum and not a fixed rhythm.
  for (const Case& c : {Case{-1, 0, false}, Case{-1, 3, false}, Case{-1, 4, true}, Case{4, 5, false},
                        Case{4, 6, true}, Case{4, 4, true}, Case{6, 8, false}, Case{6, 9, true}, Case{-1, 8, false}}) {
    controller.m_LastPowerUpLevelIndex = c.last;
    EXPECT_EQ(controller.IsSpecialPowerUpLevel(c.index), c.special) << "last " << c.last << ", level " << c.index;
  }
}

// Each chunk offers the first kind, in the controller's order, not yet offered.
TEST_F(SpecialPowerUpsTest, EachChunkOffersOneCandidate) {
  SpecialPowerUpSpawnController& controller = Controller();
  // This order differs from the chunks' own on purpose: the first case lists BOMB before
  // STRUCTURE_PLATFORM and still expects the platform.
  controller.m_SpecialPowerUpTypes = {T::STRUCTURE_PLATFORM, T::BOMB, T::SHRAPNEL_NODES, T::NO_GRAVITY_ZONE};
  struct Case {
    std::vector<std::vector<T>> chunks;
    std::vector<T> candidates;
  };
  // In the second case the first chunk takes STRUCTURE_PLATFORM, which leaves BOMB to the second.
  // In the third, the second chunk has nothing but the BOMB already offered, so it adds no
  // candidate. In the last, one chunk is empty and GHOST is not among the controller's kinds.
  for (const Case& c : {Case{{{T::BOMB, T::STRUCTURE_PLATFORM}}, {T::STRUCTURE_PLATFORM}},
                        Case{{{T::BOMB, T::STRUCTURE_PLATFORM}, {T::BOMB}}, {T::STRUCTURE_PLATFORM, T::BOMB}},
                        Case{{{T::BOMB}, {T::BOMB}, {T::NO_GRAVITY_ZONE}}, {T::BOMB, T::NO_GRAVITY_ZONE}},
                        Case{{{}, {T::GHOST}}, {}}}) {
    std::vector<ChunkData*> chunks;
    for (const std::vector<T>& slots : c.chunks) chunks.push_back(&Chunk(slots));
    std::vector<T> candidates;
    controller.GetSpecialPowerUpsAvailable(chunks, candidates);
    EXPECT_EQ(candidates, c.candidates) << c.chunks.size() << " chunks";
  }
}

// The kind placed longest ago wins; kinds without a saved slot never do.
TEST_F(SpecialPowerUpsTest, TheKindPlacedLongestAgoIsChosen) {
  ProgressionManager* progression =
      platform::SceneManager::CreateObject("Progression")->AddComponent<ProgressionManager>();
  // A reference into the manager's data, not a copy: the check on m_LastNoGravity further down
  // reads what SetCurrentPowerUp wrote there.
  SpecialPowerUpsSavedData& saved = progression->GameData().m_LastSpecialPowerUps;
  saved.m_LastBomb = 10;
  saved.m_LastStructure = 6;
  saved.m_LastShrapnel = 8;
  SpecialPowerUpSpawnController& controller = Controller();
  // The lower saved level is the older one: 6 beats 10 here, and 8 beats 10 in the next line.
  EXPECT_EQ(controller.ChoosePowerUp({T::BOMB, T::STRUCTURE_PLATFORM}), T::STRUCTURE_PLATFORM);
  EXPECT_EQ(controller.ChoosePowerUp({T::BOMB, T::SHRAPNEL_NODES}), T::SHRAPNEL_NODES);
  // GHOST is first in the list but counts as INT_MAX, later than any saved level, so BOMB wins
  // with its 10.
  EXPECT_EQ(controller.ChoosePowerUp({T::GHOST, T::BOMB}), T::BOMB);
  EXPECT_EQ(controller.GetLastPowerUp(T::GHOST), INT_MAX);
  EXPECT_EQ(controller.GetLastPowerUp(T::MORE_NODES), INT_MAX);
  // One call records the level twice: in the kind's own saved slot, used for the choice, and in
  // the controller, used for the spacing.
  controller.SetCurrentPowerUp(T::NO_GRAVITY_ZONE, 12);
  EXPECT_EQ(saved.m_LastNoGravity, 12);
  EXPECT_EQ(controller.m_LastPowerUpLevelIndex, 12);
}

// The same level again keeps its kind while a chunk still offers it, whatever the saved levels.
TEST_F(SpecialPowerUpsTest, AReplayedLevelKeepsItsKind) {
  ProgressionManager* progression =
      platform::SceneManager::CreateObject("Progression")->AddComponent<ProgressionManager>();
  // Level 0 makes the platform older than the bomb, saved at 6 below. By age alone the platform
  // would win, so a BOMB result can come only from the replay rule.
  progression->GameData().m_LastSpecialPowerUps.m_LastStructure = 0;
  SpecialPowerUpSpawnController& controller = Controller();
  controller.m_Active = true;
  LevelData* level = platform::SceneManager::CreateObject("Level")->AddComponent<LevelData>();
  Chunk({T::BOMB}).transform().SetParent(&level->transform());
  Chunk({T::STRUCTURE_PLATFORM}).transform().SetParent(&level->transform());
  controller.m_LastPowerUpLevelIndex = 6;
  controller.m_LastPowerUp = T::BOMB;
  progression->GameData().m_LastSpecialPowerUps.m_LastBomb = 6;
  ProceduralLevel setup;
  controller.OnLevelGenerated(setup, 6, *level);
  EXPECT_EQ(SpecialPowerUpSpawnController::Current(), T::BOMB);
  // Level 8 is two past the last one, 6, so it is special again but no replay; the platform's 0
  // then beats the bomb's 6.
  controller.OnLevelGenerated(setup, 8, *level);
  EXPECT_EQ(SpecialPowerUpSpawnController::Current(), T::STRUCTURE_PLATFORM) << "a new level takes the older kind";
}

// With special power-ups off only extra nodes and coins can be made; a second template of a
// kind is left out, the first kept.
TEST_F(SpecialPowerUpsTest, TheSpawnerKeepsOneTemplateAKindAndNoSpecialsWhenTheyAreOff) {
  for (const bool specials : {true, false}) {
    RemoteConfigLoader::RemoteConfigSettings.PowerUpsInChunks = specials;
    platform::SceneObject* object = platform::SceneManager::CreateObject("Spawner");
    // Inactive while the templates are filled in, because the spawner registers them on
    // activation. The log capture also has to start before that, or the message about the
    // duplicate would be missed.
    object->SetActive(false);
    PowerUpSpawner* spawner = object->AddComponent<PowerUpSpawner>();
    spawner->m_PowerUpTemplates = {Template(T::MORE_NODES, "A"), Template(T::CURRENCY, "B"), Template(T::BOMB, "C"),
                                   Template(T::BOMB, "D")};
    platform::LogCapture log;
    object->SetActive(true);
    EXPECT_TRUE(spawner->HasTemplate(T::MORE_NODES));
    EXPECT_TRUE(spawner->HasTemplate(T::CURRENCY));
    EXPECT_EQ(spawner->HasTemplate(T::BOMB), specials);
    if (specials) {
      EXPECT_EQ(spawner->m_PowerUps[T::BOMB].m_Path, "C");
      EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "Two power-up templates of kind BOMB: 'C' is kept, 'D' left out"));
      EXPECT_NE(spawner->SpawnPowerUp(T::BOMB, {0.0f, 0.0f, 0.0f}), nullptr);
    } else {
      // A kind that was not registered gives a null result, which callers have to expect when
      // special power-ups are off.
      EXPECT_EQ(spawner->SpawnPowerUp(T::BOMB, {0.0f, 0.0f, 0.0f}), nullptr);
    }
    platform::Destroy(*object);
    Steps(1);
  }
}

}  // namespace
}  // namespace powerupstest
