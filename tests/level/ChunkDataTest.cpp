/// @file Chunks: their edges under rotation and scale, their power-up slots and their width.
#include "LevelFixture.h"

#include "level/powerups/PowerUpAdditionalElements.h"

#include <gtest/gtest.h>

namespace leveltest {
namespace {

class ChunkDataTest : public LevelFixture {
 protected:
  /// A chunk 10 high and 6 wide whose centre lies 5 above its origin, in the scene.
  ChunkData& Chunk(float degrees = 0.0f, glm::vec3 scale = glm::vec3(1.0f)) {
    platform::SceneObject* object = platform::SceneManager::CreateObject("Chunk");
    object->transform().SetRotationZ(degrees);
    object->transform().SetLocalScale(scale);
    ChunkData* chunk = object->AddComponent<ChunkData>();
    chunk->m_ChunkSize = 10.0f;
    chunk->m_CenterOffset = 5.0f;
    chunk->m_XChunkSize = 6.0f;
    return *chunk;
  }
};

// Whatever the chunk's rotation and scale, writing Bottom puts its lower edge there and Top
// reads its upper edge; Left and Right likewise across.
TEST_F(ChunkDataTest, EdgesStayWhereTheyAreSetUnderRotationAndScale) {
  const struct {
    float degrees;
    glm::vec3 scale;
    float height;
    float width;
  } cases[] = {{0.0f, glm::vec3(1.0f), 10.0f, 6.0f},
               {180.0f, glm::vec3(1.0f), 10.0f, -6.0f},
               {0.0f, glm::vec3(2.0f, 0.5f, 1.0f), 5.0f, 12.0f},
               {90.0f, glm::vec3(1.0f), 0.0f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    ChunkData& chunk = Chunk(c.degrees, c.scale);
    chunk.SetBottom({1.0f, 20.0f, 0.0f});
    EXPECT_NEAR(chunk.Bottom().y, 20.0f, 1e-4f);
    EXPECT_NEAR(chunk.Top().y, 20.0f + c.height, 1e-4f);
    EXPECT_NEAR(chunk.transform().position().x, 1.0f, 1e-4f);
    chunk.SetTop({0.0f, 50.0f, 0.0f});
    EXPECT_NEAR(chunk.Top().y, 50.0f, 1e-4f);
    EXPECT_NEAR(chunk.Size().y, c.height, 1e-4f);
    chunk.SetLeft({-3.0f, 7.0f, 0.0f});
    EXPECT_NEAR(chunk.Left().x, -3.0f, 1e-4f);
    EXPECT_NEAR(chunk.transform().position().y, 7.0f, 1e-4f);
    EXPECT_NEAR(chunk.Size().x, c.width, 1e-4f);
  }
}

// The ordinary slots: an empty slot is skipped, one place is drawn per slot, and without
// m_SpawnMultiplePowerUps only the first slot that can spawn does. Places go through the
// chunk's transform.
TEST_F(ChunkDataTest, OrdinarySlotsSkipEmptyOnesAndSpawnOnceUnlessMultiple) {
  for (const bool multiple : {false, true}) {
    SCOPED_TRACE(multiple);
    PowerUpSpawnHook::ClearRequests();
    ChunkData& chunk = Chunk(0.0f, glm::vec3(2.0f));
    chunk.transform().SetPosition({10.0f, 0.0f, 0.0f});
    chunk.m_SpawnMultiplePowerUps = multiple;
    chunk.m_PowerUpSpawnPoints = {{EPowerUpType::CURRENCY, {}},
                                  {EPowerUpType::MORE_NODES, {{1.0f, 2.0f}}},
                                  {EPowerUpType::CURRENCY, {{-1.0f, 0.0f}}}};
    const glm::vec3 last = chunk.SpawnPowerUp(false, nullptr);
    const std::vector<PowerUpRequest> expected =
        multiple ? std::vector<PowerUpRequest>{{EPowerUpType::MORE_NODES, {12.0f, 4.0f, 0.0f}},
                                               {EPowerUpType::CURRENCY, {8.0f, 0.0f, 0.0f}}}
                 : std::vector<PowerUpRequest>{{EPowerUpType::MORE_NODES, {12.0f, 4.0f, 0.0f}}};
    EXPECT_EQ(PowerUpSpawnHook::Requests(), expected);
    EXPECT_EQ(last, expected.back().m_Position);
  }
  ChunkData& bare = Chunk();
  bare.transform().SetPosition({3.0f, 4.0f, 0.0f});
  EXPECT_EQ(bare.SpawnPowerUp(false, nullptr), glm::vec3(3.0f, 4.0f, 0.0f)) << "no slot: the chunk's position";
}

// Special slots are plain offsets from the chunk's position (not rotated or scaled), every place
// of the first slot of the type spawns, and the type's scenery wakes even when authored off.
TEST_F(ChunkDataTest, SpecialSlotsSpawnAtPlainOffsetsAndWakeTheirScenery) {
  ChunkData& chunk = Chunk(180.0f, glm::vec3(2.0f));
  chunk.transform().SetPosition({1.0f, 10.0f, 0.0f});
  chunk.m_SpecialPowerUps = {{EPowerUpType::BOMB, {{1.0f, 1.0f}, {-1.0f, 2.0f}}},
                             {EPowerUpType::BOMB, {{5.0f, 5.0f}}}};
  platform::SceneObject* rail = platform::SceneManager::CreateObject("Rail", &chunk.transform());
  rail->AddComponent<PowerUpAdditionalElements>()->m_PowerUpType = EPowerUpType::BOMB;
  rail->SetActive(false);
  platform::SceneObject* cage = platform::SceneManager::CreateObject("Cage", &chunk.transform());
  cage->AddComponent<PowerUpAdditionalElements>()->m_PowerUpType = EPowerUpType::GHOST;
  cage->SetActive(false);

  EXPECT_TRUE(chunk.HasSpecialPowerUpSlot(EPowerUpType::BOMB));
  EXPECT_FALSE(chunk.HasSpecialPowerUpSlot(EPowerUpType::GHOST));
  chunk.SpawnSpecialPowerUp(EPowerUpType::GHOST);
  EXPECT_TRUE(PowerUpSpawnHook::Requests().empty()) << "no slot of that type: nothing, and no scenery";
  EXPECT_FALSE(cage->activeSelf());

  chunk.SpawnSpecialPowerUp(EPowerUpType::BOMB);
  const std::vector<PowerUpRequest> expected = {{EPowerUpType::BOMB, {2.0f, 11.0f, 0.0f}},
                                                {EPowerUpType::BOMB, {0.0f, 12.0f, 0.0f}}};
  EXPECT_EQ(PowerUpSpawnHook::Requests(), expected);
  EXPECT_TRUE(rail->activeSelf());
}

// The width from the chunk's collider outlines, measured from its origin at least.
TEST_F(ChunkDataTest, WidthComesFromTheColliderOutlines) {
  ChunkData& chunk = Chunk();
  platform::SceneObject* rock = platform::SceneManager::CreateObject("Rock", &chunk.transform());
  rock->transform().SetLocalPosition({2.0f, 3.0f, 0.0f});
  const glm::vec2 square[] = {{-1.0f, -1.0f}, {1.5f, -1.0f}, {1.5f, 1.0f}, {-1.0f, 1.0f}};
  rock->AddComponent<platform::PolygonCollider2D>()->SetPoints(square);
  EXPECT_FLOAT_EQ(chunk.CalculateWidth(), 3.5f) << "from the origin (0) to the rock's right edge (3.5)";
  platform::SceneObject* left = platform::SceneManager::CreateObject("Left", &chunk.transform());
  left->transform().SetLocalPosition({-4.0f, 0.0f, 0.0f});
  left->AddComponent<platform::PolygonCollider2D>()->SetPoints(square);
  EXPECT_FLOAT_EQ(chunk.CalculateWidth(), 8.5f);
}

}  // namespace
}  // namespace leveltest
