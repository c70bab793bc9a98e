/// @file A headless engine with a physics world and the level's managers, and small level
/// content built in code: chunk templates, section rules, level setups and level templates.
#pragma once

#include "support/EngineFixture.h"

#include "core/abtests/ABTestManager.h"
#include "core/config/TemplateAsset.h"
#include "core/incremental/IncrementalDataWrapper.h"
#include "level/lifecycle/LevelManager.h"
#include "core/remote/RemoteConfigLoader.h"
#include "core/tuning/LevelSettings.h"
#include "core/zoning/Darkness.h"
#include "crowd/goals/Goal.h"
#include "level/LevelScene.h"
#include "level/LevelTypes.h"
#include "level/chunks/ChunkData.h"
#include "level/data/LevelData.h"
#include "level/generation/LevelGeneration.h"
#include "level/generation/ProceduralLevel.h"
#include "level/generation/ProceduralSectionRules.h"
#include "level/pieces/LevelPieces.h"
#include "level/powerups/PowerUpSpawnHook.h"
#include "level/progression/ProgressionManager.h"
#include "level/terrain/Generator2D_Block.h"
#include "level/upgrades/LevelUpgrades.h"
#include "level/zoning/ZoningManager.h"
#include "platform/assets/Resources.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/colliders/PolygonCollider2D.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/render/components/SplineShape.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/StructureScene.h"
#include "structure/StructureTypes.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/StartingShapeData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace leveltest {

/// The level's lethal platforms ask for "LethalObstacle" by name; its folder is above this test
/// program, so a stand-in takes the name.
class StandInLethalObstacle : public platform::Component {};

inline void RegisterStandInLethal() {
  if (!platform::ComponentRegistry::IsRegistered("LethalObstacle")) {
    platform::ComponentRegistry::Register<StandInLethalObstacle>("LethalObstacle");
  }
}

/// Each test starts from a fresh run: a physics world stepping with the engine, the level's and
/// the structure's types, no power-up requests, the upgrades as the shipped configuration gives
/// them (a new player's: the data folder is new), default remote settings.
class LevelFixture : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ResetLevelRun();
    platform::LayerMask::ResetLayerNames();
    platform::RegisterPhysicsTypes();
    RegisterStructureTypes();
    RegisterLevelTypes();
    RegisterStandInLethal();
    m_World = std::make_unique<platform::Physics2D>();
    m_World->ApplyProjectSettings();
    m_Engine.AddStage(*m_World);
  }

  void TearDown() override {
    platform::Engine::ResetGlobals();
    m_Engine.RemoveStage(*m_World);
    m_World.reset();
    platform::LayerMask::ResetLayerNames();
    ResetLevelRun();
    EngineFixture::TearDown();
  }

  static void ResetLevelRun() {
    PowerUpSpawnHook::Reset();
    LevelUpgrades::SetReader({});
    IncrementalDataWrapper::Reset();
    RemoteConfigLoader::ResetStatics();
    ABTestManager::m_CurrentTest.reset();
    Darkness::SetEnabled(false);
    LevelGeneration::EventOnLevelGenerated().Clear();
    BallManager::OnBallCreated().Clear();
    BallManager::OnBallValidated().Clear();
    platform::Resources::Clear();
  }

  // --- The shipped game ------------------------------------------------------------------------

  /// The node manager and the level's managers from the shipped templates.
  void ShippedScene() {
    if (auto balls = platform::Resources::LoadTemplate(c_BallManagerTemplate)) platform::Instantiate(*balls);
    AddLevelManagersToScene(platform::SceneManager::GetActiveScene());
  }

  /// Builds level `index` of list `list` as a load does (the ordinary level: exotic levels are
  /// asked for by setup).
  LevelData* BuildShipped(int index, int list, bool restarted = false) {
    ProgressionManager* progression = ProgressionManager::Instance();
    if (progression == nullptr) return nullptr;
    const TemplateAsset* levelTemplate = progression->TemplateForIndex(index);
    std::shared_ptr<ProceduralLevel> setup = progression->GetOrdinaryLevel(index, list);
    if (levelTemplate == nullptr || setup == nullptr) return nullptr;
    return LevelGeneration::BuildLevel(*LevelManager::Instance(), *levelTemplate, index, setup, restarted);
  }

  /// The records of the level the manager holds, as text (for readable failures).
  static std::string Describe(const std::vector<PieceRecord>& records) {
    std::string out;
    for (const PieceRecord& record : records) out += record.ToJson().dump() + "\n";
    return out;
  }

  // --- Content built in code ---------------------------------------------------------------------

  /// A level manager for code-built levels: goal height 5, snapping 5, checkpoints every 30.
  LevelManager& Manager() {
    platform::SceneObject* object = platform::SceneManager::CreateObject("LevelManager");
    LevelManager* manager = object->AddComponent<LevelManager>();
    manager->m_GoalHeight = 5;
    manager->m_CheckpointHeightSnapping = 5;
    manager->m_CheckpointHeight = 30;
    manager->m_MaxLevel = 20;
    return *manager;
  }

  /// A chunk `size` high with one square rock in its middle, for level indexes [min, max).
  static TemplateAsset Chunk(const std::string& name, float size, int minLevel = 0, int maxLevel = 0) {
    auto root = platform::SceneObject::CreateTemplate(name);
    ChunkData* chunk = root->AddComponent<ChunkData>();
    chunk->m_ChunkSize = size;
    chunk->m_CenterOffset = size * 0.5f;
    chunk->m_MinLevel = minLevel;
    chunk->m_MaxLevel = maxLevel;
    if (size > 0.0f) {
      platform::SceneObject* rock = root->CreateChild("Rock");
      rock->transform().SetLocalPosition({0.0f, size * 0.5f, 0.0f});
      auto* shape = rock->AddComponent<platform::SplineShape>();
      const float half = std::min(1.0f, size * 0.4f);
      shape->m_ControlPoints = {{{-half, -half}, {}, {}, platform::SplineTangentMode::LINEAR},
                                {{half, -half}, {}, {}, platform::SplineTangentMode::LINEAR},
                                {{half, half}, {}, {}, platform::SplineTangentMode::LINEAR},
                                {{-half, half}, {}, {}, platform::SplineTangentMode::LINEAR}};
      rock->AddComponent<platform::PolygonCollider2D>();
    }
    return TemplateAsset(root, "Test/" + name);
  }

  /// A block generator `size` big, as section rules copy for each platform.
  static TemplateAsset Platform(glm::vec2 size = {3.0f, 1.0f}) {
    auto root = platform::SceneObject::CreateTemplate("Platform");
    auto* block = root->AddComponent<Generator2D_Block>();
    block->m_Size = size;
    return TemplateAsset(root, "Test/Platform");
  }

  /// Section rules with fixed steps: platforms 1 high, 2 apart, one sideways step of 2.
  static std::shared_ptr<ProceduralSectionRules> Rules() {
    auto rules = std::make_shared<ProceduralSectionRules>();
    rules->m_GeneratorModel = Platform();
    rules->m_MinMaxSectionSize = {10, 10};
    rules->m_MinMaxPlatformSize = {1.0f, 1.0f};
    rules->m_MinMaxStartingXPos = {0.0f, 0.0f};
    rules->m_MinMaxXDistance = {2.0f, 2.0f};
    rules->m_MinMaxYDistance = {2.0f, 2.0f};
    rules->m_ChangeDirectionChance = 0.0f;
    rules->m_ObstacleSpawnChance = 0.0f;
    return rules;
  }

  /// A goal template: a trigger circle and the goal.
  static TemplateAsset GoalTemplate() {
    auto root = platform::SceneObject::CreateTemplate("Goal");
    root->AddComponent<Goal>();
    return TemplateAsset(root, "Test/Goal");
  }

  /// A setup 60 high at every index (start -15: the top is 45), chunks only, margins 1, no
  /// power-ups, its settings placing GoalTemplate().
  static std::shared_ptr<ProceduralLevel> Setup(std::vector<TemplateAsset> chunks) {
    auto setup = std::make_shared<ProceduralLevel>();
    setup->m_BaseLevelHeight = 60;
    setup->m_ExtraHeightPerLevel = 0;
    setup->m_StartingChunkHeight = -10;
    setup->m_StartingLevelHeight = -15;
    setup->m_MinMaxPowerUpDistance = {0, 0};
    setup->m_MarginBetweenSections = {1, 1};
    setup->m_ChunkSelectionChance = 1.0f;
    setup->m_NoSameChunkTwice = false;
    setup->m_ChunksPool = std::move(chunks);
    setup->m_LevelSettings = std::make_shared<LevelSettings>();
    setup->m_LevelSettings->m_GoalPrefab = GoalTemplate();
    return setup;
  }

  /// A level template: its root at y = -15 with a three-node starting shape.
  static TemplateAsset LevelTemplate() {
    auto root = platform::SceneObject::CreateTemplate("Level");
    root->transform().SetLocalPosition({0.0f, -15.0f, 0.0f});
    LevelData* level = root->AddComponent<LevelData>();
    auto shape = std::make_shared<StartingShapeData>();
    shape->m_Balls = {BallData(-1.0f, 0.4f, true), BallData(1.0f, 0.4f, true), BallData(0.0f, 1.8f, false)};
    level->m_StartingShapes = {{glm::vec2(0.0f), shape}};
    return TemplateAsset(root, "Test/Level");
  }

  /// Builds `setup` at level `index` into the scene through the load's building steps.
  LevelData* Build(const std::shared_ptr<ProceduralLevel>& setup, int index, bool restarted = false,
                   const TemplateAsset& levelTemplate = LevelTemplate()) {
    return LevelGeneration::BuildLevel(*LevelManager::Instance(), levelTemplate, index, setup, restarted);
  }

  /// The chunk copies the last generation placed, bottom first.
  static std::vector<ChunkData*> PlacedChunks(const ProceduralLevel& setup) {
    std::vector<ChunkData*> chunks;
    for (const PlacedPiece& piece : setup.m_PlacedPieces) {
      if (platform::SceneObject* object = piece.object.Get()) {
        if (ChunkData* chunk = object->GetComponent<ChunkData>()) chunks.push_back(chunk);
      }
    }
    return chunks;
  }

  /// The platforms the last generation placed.
  static std::vector<Generator2D*> PlacedPlatforms(const ProceduralLevel& setup) {
    std::vector<Generator2D*> platforms;
    for (const PlacedPiece& piece : setup.m_PlacedPieces) {
      if (platform::SceneObject* object = piece.object.Get()) {
        if (Generator2D* generator = object->GetComponent<Generator2D>()) platforms.push_back(generator);
      }
    }
    return platforms;
  }

  std::unique_ptr<platform::Physics2D> m_World;
};

}  // namespace leveltest
