/// @file LevelGeneration: building a level from its template and setup, as the load does it.
#pragma once

#include "platform/scene/Signal.h"

#include <memory>

class LevelData;
class LevelManager;
class ProceduralLevel;
struct TemplateAsset;

/// The steps that build a level, kept apart from the level manager (the core cannot name the
/// level's types): the level manager's generation, and the building part of its load sequence,
/// which the level viewer and the tests call now and the level lifecycle will call from its
/// load sequence between its waits.
class LevelGeneration {
 public:
  /// Raised at the end of every generation: the setup, the level index and the level.
  static platform::Signal<ProceduralLevel&, int, LevelData&>& EventOnLevelGenerated();

  /// The level manager's generation of its current level copy: the seed (the level index), the
  /// setup's Initialize, a new zoning set unless `replaying`, the level and checkpoint heights,
  /// the procedural look on the level's terrain, the setup's Generate and the generated event.
  /// The engine's generator is seeded again right before Generate, so nothing drawn before
  /// (the zoning has its own stream anyway) shifts what the level draws. `levelToUse`, when
  /// given, becomes the manager's setup. False (logged) without a level copy or a setup.
  static bool GenerateLevel(LevelManager& manager, const std::shared_ptr<ProceduralLevel>& levelToUse,
                            bool replaying);

  /// The load sequence's building steps, in its order: the previous level and structure go; a
  /// copy of `levelTemplate` is placed at the scene's top level, lowered by the growing starting
  /// structure's height modifier for the base upgrade's step; GenerateLevel; then the level's
  /// Init at the goal height. Answers the level (none, logged, when the template holds no
  /// LevelData or there is no setup). A restart passes the same template, index and setup with
  /// `restarted` set, and gets the same level.
  static LevelData* BuildLevel(LevelManager& manager, const TemplateAsset& levelTemplate, int levelIndex,
                               const std::shared_ptr<ProceduralLevel>& setup, bool restarted);

  /// Places a copy of `levelTemplate` at the scene's top level, lowered by the growing starting
  /// structure's height modifier for the base upgrade's step, as the manager's level copy.
  /// Answers its level, or none (logged) when the template holds no LevelData.
  static LevelData* PlaceLevelCopy(LevelManager& manager, const TemplateAsset& levelTemplate);

  /// Destroys the level copy and clears the structure (the load sequence's unload, without the
  /// workers, which join with the crowd).
  static void UnloadLevel(LevelManager& manager);
};
