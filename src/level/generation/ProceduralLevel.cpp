/// @file ProceduralLevel: heights, choices and the generation of a level's pieces.
#include "level/generation/ProceduralLevel.h"

#include "level/lifecycle/LevelManager.h"
#include "core/tuning/LevelSettings.h"
#include "level/chunks/ChunkData.h"
#include "level/generation/GenerationView.h"
#include "level/generation/ProceduralSectionRules.h"
#include "level/powerups/PowerUpSpawnHook.h"
#include "level/progression/ProgressionManager.h"
#include "level/terrain/Generator2D.h"
#include "level/zoning/ZoningManager.h"
#include "level/zoning/ZoningSet.h"
#include "platform/assets/AssetField.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/math/Rounding.h"
#include "platform/render/components/SplineShape.h"
#include "platform/render/components/SplineShapeProfile.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Stops at the nearest int bound instead of wrapping when a 64-bit sum does not fit.
int ClampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// Answers null both for an empty entry and for a template whose root has no ChunkData, so callers
// need just this one test.
ChunkData* ChunkOf(const TemplateAsset& chunk) {
  return chunk ? chunk.Get()->GetComponent<ChunkData>() : nullptr;
}

}  // namespace

/// The state of one generation's walk up the level.
struct ProceduralLevel::Cursor {
  /// Height of the next piece's lower edge.
  int c = 0;
  /// Progress of the current piece or section above c.
  int p = 0;
  /// The section's height budget.
  int S = 0;
  // While set, each round of Generate's loop places one platform. StartSection sets it, and is
  // called only once m_CurrentRules is known to be set, so the loop uses the rules without a test.
  bool inSection = false;
  /// Sideways position of the next platform.
  float x = 0.0f;
  /// Height at which the next power-up is due; 0: none.
  int R = 0;
  float lastMargin = 0.0f;
  /// Half the view's width, and the height the pieces must stay below.
  float X = 0.0f;
  int top = 0;
};

// Lists the authored fields only; run-time state such as m_CurrentChunk is left out, since each
// generation rebuilds it.
void ProceduralLevel::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_LevelName", m_LevelName);
  fields.Add("m_MinLevel", m_MinLevel);
  fields.Add("m_MaxLevel", m_MaxLevel);
  fields.Add("m_BaseLevelHeight", m_BaseLevelHeight);
  fields.Add("m_ExtraHeightPerLevel", m_ExtraHeightPerLevel);
  fields.Add("m_StartingChunkHeight", m_StartingChunkHeight);
  fields.Add("m_StartingLevelHeight", m_StartingLevelHeight);
  fields.Add("m_AddedLevelHeight", m_AddedLevelHeight);
  fields.Add("m_AddedCheckpointHeight", m_AddedCheckpointHeight);
  fields.Add("m_MinMaxPowerUpDistance", m_MinMaxPowerUpDistance);
  fields.Add("m_MarginBetweenSections", m_MarginBetweenSections);
  fields.Add("m_ForcedFirstChunk", m_ForcedFirstChunk);
  fields.Add("m_ForcedLastChunk", m_ForcedLastChunk);
  fields.Add("m_ChunkSelectionChance", m_ChunkSelectionChance);
  fields.Add("m_NoSameChunkTwice", m_NoSameChunkTwice);
  fields.Add("m_ChunksPool", m_ChunksPool);
  fields.Add("m_ProceduralPool", m_ProceduralPool);
  fields.Add("m_ForcedLevelsPrefab", m_ForcedLevelsPrefab);
  fields.Add("m_LevelSettings", m_LevelSettings);
}

// Only reports: bad entries stay in place, and SelectChunk and Generate skip them by the same
// ChunkOf test. Empty entries pass without a message.
void ProceduralLevel::OnValidate() {
  for (std::size_t i = 0; i < m_ChunksPool.size(); ++i) {
    if (m_ChunksPool[i] && ChunkOf(m_ChunksPool[i]) == nullptr) {
      platform::Log::Error("Level setup '{}': chunk {} ('{}') has no ChunkData on its root and is never chosen",
                           GetPath(), i, m_ChunksPool[i].m_Path);
    }
  }
  for (const TemplateAsset* forced : {&m_ForcedFirstChunk, &m_ForcedLastChunk}) {
    if (*forced && ChunkOf(*forced) == nullptr) {
      platform::Log::Error("Level setup '{}': the forced chunk '{}' has no ChunkData on its root and is left out",
                           GetPath(), forced->m_Path);
    }
  }
  if (m_LevelSettings == nullptr) {
    platform::Log::Warning("Level setup '{}' names no level settings: its levels get no goal from them", GetPath());
  }
}

void ProceduralLevel::Initialize() {
  if (m_LevelSettings != nullptr) m_LevelSettings->Initialize();
}

// With 5 and 10, levels 5 to 9 are valid. Only a maximum of exactly 0 lifts the bound here, while
// chunks and section rules also take a negative one as no bound.
bool ProceduralLevel::IsValidLevel(int level) const {
  if (m_MaxLevel != 0 && level >= m_MaxLevel) return false;
  return level >= m_MinLevel;
}

// With the default 60 and 5 and nothing added, index 7 under a maxLevel of 5 gives k = 5 and 60 +
// 5 × 5 = 85. The sum runs in 64 bits because the product alone can exceed an int.
int ProceduralLevel::GetLevelHeight(int levelIndex, int maxLevel) const {
  const std::int64_t k = levelIndex < 1 ? 1 : std::min(levelIndex, maxLevel);
  return ClampToInt(std::int64_t{m_BaseLevelHeight} + std::int64_t{m_ExtraHeightPerLevel} * k +
                    m_AddedLevelHeight);
}

void ProceduralLevel::OnLevelEnd() {
  if (ProgressionManager* progression = ProgressionManager::Instance()) progression->SetNextLevel();
}

// Drops a thousandth before rounding up: 12.0005 gives 12, 12.3 gives 13 and 0 stays 0.
int ProceduralLevel::RoundUpUnits(float extent) { return platform::CeilToInt(extent - 1e-3f); }

// Generate stores the manager in m_Manager; the fallback serves calls made before the first
// generation.
int ProceduralLevel::CurrentLevelIndex() const {
  const LevelManager* manager = m_Manager ? m_Manager.Get() : LevelManager::Instance();
  return manager != nullptr ? manager->m_LevelIndex : 0;
}

platform::Transform* ProceduralLevel::LevelParent() const {
  const LevelManager* manager = m_Manager.Get();
  platform::SceneObject* level = manager != nullptr ? manager->m_CurrentLevel.Get() : nullptr;
  return level != nullptr ? &level->transform() : nullptr;
}

// An empty template or a failed copy gives null and no record, so callers test the result. A piece
// given a position is placed without rotation (the quaternion is the identity).
platform::SceneObject* ProceduralLevel::PlacePiece(const TemplateAsset& original, const glm::vec3* position,
                                                   platform::Transform* parent) {
  if (!original) return nullptr;
  if (parent == nullptr) parent = LevelParent();
  platform::SceneObject* copy =
      position != nullptr ? platform::Instantiate(*original.Get(), *position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent)
                          : platform::Instantiate(*original.Get(), parent);
  if (copy != nullptr) m_PlacedPieces.push_back({copy, original.m_Path});
  return copy;
}

// With m_MinLevel at 10, level 12 reads entry 2. The subtraction runs in 64 bits so that indexes
// far apart cannot overflow.
int ProceduralLevel::ForcedLevelIndex() const {
  // An index below the setup's own minimum has no entry (it would read before the list).
  const std::int64_t d = std::int64_t{CurrentLevelIndex()} - m_MinLevel;
  if (d < 0 || d >= static_cast<std::int64_t>(m_ForcedLevelsPrefab.size())) return -1;
  return static_cast<int>(d);
}

// Ask this before using GetForcedLevel: for an empty entry inside the list this answers false,
// while GetForcedLevel still answers a pointer to that entry.
bool ProceduralLevel::IsForcedLevel() const {
  const int d = ForcedLevelIndex();
  return d >= 0 && static_cast<bool>(m_ForcedLevelsPrefab[static_cast<std::size_t>(d)]);
}

const TemplateAsset* ProceduralLevel::GetForcedLevel() const {
  const int d = ForcedLevelIndex();
  return d >= 0 ? &m_ForcedLevelsPrefab[static_cast<std::size_t>(d)] : nullptr;
}

// Without a chunk copy, sectionProgress stays as it was. The size is read last, after the look and
// the position are set, so it is that of the copy as it stands.
void ProceduralLevel::OnChunkGenerated(int& sectionProgress, int currentChunkHeight) {
  ChunkData* chunk = m_CurrentChunkInstance.Get();
  if (chunk == nullptr) return;
  const ZoningManager* zoning = m_Zoning.Get();
  if (zoning != nullptr && zoning->m_CurrentSet != nullptr) {
    chunk->SetSpriteShapes(zoning->m_CurrentSet->m_ManualSpriteshape);
  }
  chunk->SetBottom({0.0f, static_cast<float>(currentChunkHeight), 0.0f});
  sectionProgress = RoundUpUnits(chunk->Size().y);
}

// Touching the zone's lower edge counts as reaching in: with the level's top at 60 and a goal
// height of 10, a chunk of 12 at height 38 ends at 50 and is refused, while one of 11.5 fits.
// Without a manager nothing is refused.
bool ProceduralLevel::CheckChunkGoalSize(ChunkData& chunk, int height) const {
  const LevelManager* manager = m_Manager.Get();
  if (manager == nullptr) return false;
  return static_cast<float>(height) + chunk.Size().y >=
         static_cast<float>(manager->m_CurrentLevelTop() - manager->m_GoalHeight);
}

// Filters by the manager's level index, not by the unnamed parameter. The forced first chunk
// applies only while nothing is recorded, and skips the level, repeat and size filters.
void ProceduralLevel::SelectChunk(int currentLevelHeight, bool, int) {
  if (m_GeneratedChunks.empty() && ChunkOf(m_ForcedFirstChunk) != nullptr) {
    m_CurrentChunk = m_ForcedFirstChunk;
    return;
  }
  const int level = CurrentLevelIndex();
  m_Candidates.clear();
  for (std::size_t i = 0; i < m_ChunksPool.size(); ++i) {
    const TemplateAsset& entry = m_ChunksPool[i];
    ChunkData* chunk = ChunkOf(entry);
    if (chunk == nullptr) continue;
    if (chunk->m_MinLevel > level || !(level < chunk->m_MaxLevel || chunk->m_MaxLevel <= 0)) continue;
    if (m_NoSameChunkTwice && entry == m_CurrentChunk) continue;
    if (CheckChunkGoalSize(*chunk, currentLevelHeight)) continue;
    m_Candidates.push_back(static_cast<int>(i));
  }
  if (m_Candidates.empty()) {
    // When this happens in GenerateChunkByPool nothing is placed, and Generate's loop ends even if
    // rules are still set.
    m_CurrentChunk = TemplateAsset();
    return;
  }
  // m_Candidates holds pool indexes, not chunks: for {0, 2, 5} a pick of 1 takes m_ChunksPool[2].
  const int pick = platform::Random::Range(0, static_cast<int>(m_Candidates.size()));
  m_CurrentChunk = m_ChunksPool[static_cast<std::size_t>(m_Candidates[static_cast<std::size_t>(pick)])];
}

// Starts from none, so a pool without valid rules leaves m_CurrentRules null, and Generate tests
// it before StartSection. It shares m_Candidates with SelectChunk, so the list holds only until
// the next selection.
void ProceduralLevel::SelectRules(bool, int) {
  m_CurrentRules = nullptr;
  const int level = CurrentLevelIndex();
  m_Candidates.clear();
  for (std::size_t i = 0; i < m_ProceduralPool.size(); ++i) {
    const std::shared_ptr<ProceduralSectionRules>& rules = m_ProceduralPool[i];
    if (rules != nullptr && rules->IsValidFor(level)) m_Candidates.push_back(static_cast<int>(i));
  }
  if (m_Candidates.empty()) return;
  const int pick = platform::Random::Range(0, static_cast<int>(m_Candidates.size()));
  m_CurrentRules = m_ProceduralPool[static_cast<std::size_t>(m_Candidates[static_cast<std::size_t>(pick)])];
}

void ProceduralLevel::GenerateChunkByPool(int currentChunkHeight, int levelIndex) {
  SelectChunk(currentChunkHeight, false, levelIndex);
  // Cleared first, so that a failed choice or copy leaves null instead of the previous chunk;
  // Generate stops on that.
  m_CurrentChunkInstance = nullptr;
  if (!m_CurrentChunk) return;
  platform::SceneObject* copy = PlacePiece(m_CurrentChunk, nullptr);
  if (copy != nullptr) m_CurrentChunkInstance = copy->GetComponent<ChunkData>();
}

// Must run before the first selection: a leftover chunk would be barred by m_NoSameChunkTwice,
// leftover records would keep the forced first chunk out, and a leftover direction would mirror
// the platforms.
void ProceduralLevel::ResetGenerationState() {
  m_GeneratedChunks.clear();
  m_Candidates.clear();
  m_CurrentChunk = TemplateAsset();
  m_CurrentChunkInstance = nullptr;
  m_CurrentRules = nullptr;
  m_ForcedGeneratedLevel = nullptr;
  m_PlacedPieces.clear();
  for (const std::shared_ptr<ProceduralSectionRules>& rules : m_ProceduralPool) {
    if (rules != nullptr) rules->ResetDefaultValues();
  }
}

// Without a zoning manager the shapes keep the look they have; with one but no current set, the
// look for non-obstacles is null and is set as such.
void ProceduralLevel::ApplyProceduralLook(platform::SceneObject& root, bool obstacle) const {
  const ZoningManager* zoning = m_Zoning.Get();
  if (zoning == nullptr) return;
  std::shared_ptr<platform::SplineShapeProfile> look =
      obstacle ? zoning->m_ObstacleShape
               : (zoning->m_CurrentSet != nullptr ? zoning->m_CurrentSet->m_ProceduralSpriteshape : nullptr);
  for (platform::SplineShape* shape : root.GetComponentsInChildren<platform::SplineShape>(true)) {
    shape->SetProfile(look);
  }
}

// Works in rounds, each placing one chunk at cursor.c or one platform at c + p. A finished chunk
// or section adds its height and a drawn margin to c, then a draw decides what follows. The walk
// ends at the goal zone, when no chunk can be placed, or when a round climbs nothing. Each random
// draw shifts those after it, so adding, dropping or reordering one changes the level an index
// builds.
void ProceduralLevel::Generate(bool usePrefabUtility, int levelIndex, platform::Transform* forcedParent,
                               bool generateGoal) {
  ResetGenerationState();
  m_Zoning = ZoningManager::Instance();
  m_Manager = LevelManager::Instance();
  const float f = platform::Random::value();

  Cursor cursor;
  cursor.c = m_StartingChunkHeight;
  SelectChunk(cursor.c, usePrefabUtility, levelIndex);
  SelectRules(usePrefabUtility, levelIndex);
  const bool bonus = m_LevelSettings != nullptr && m_LevelSettings->isBonusLevel;
  // An absolute height, not a distance from the start: by default the first power-up is due at 12,
  // 20 units above the first piece's lower edge at -8. With 0, as on bonus levels, both spawning
  // tests fail.
  cursor.R = bonus ? 0 : m_MinMaxPowerUpDistance.min;

  // Comes after SelectRules because GenerateForcedLevel reads m_CurrentRules. The return also
  // skips the forced last chunk, the goal and PostGeneration.
  if (IsForcedLevel()) {
    GenerateForcedLevel();
    return;
  }
  cursor.X = GenerationView::HalfWidth();
  const LevelManager* manager = m_Manager.Get();
  // Without a manager the top equals the start, so the loop places nothing.
  cursor.top = manager != nullptr ? manager->m_CurrentLevelTop() - manager->m_GoalHeight : cursor.c;

  // With a chance of 0.5, a draw of 0.7 opens a section and 0.3 leaves a chunk. At 0 the threshold
  // is -0.0001, so even a draw of 0 opens a section; at 1 the second test rules sections out.
  if (f > m_ChunkSelectionChance - c_ChanceEpsilon && m_ChunkSelectionChance < 1.0f && m_CurrentRules) {
    StartSection(cursor);
  }
  while (cursor.c < cursor.top && (m_CurrentChunk || m_CurrentRules)) {
    if (cursor.inSection) {
      // The section's budget keeps the platform's centre below the goal zone, not its top edge.
      if (static_cast<float>(cursor.c + cursor.p) + 0.5f * m_CurrentRules->m_NextSize.y >=
          static_cast<float>(cursor.top)) {
        cursor.inSection = false;
      } else {
        PlacePlatform(cursor);
      }
      // While the budget lasts, the next round adds a platform with no margin between; after that
      // the section closes below just as a chunk does. The record names the chunk placed last, or
      // none if no chunk came before.
      if (cursor.inSection && cursor.p < cursor.S) {
        m_GeneratedChunks.push_back({m_CurrentChunkInstance, cursor.lastMargin});
        continue;
      }
    } else {
      GenerateChunkByPool(cursor.c, levelIndex);
      if (!m_CurrentChunkInstance) break;
      OnChunkGenerated(cursor.p, cursor.c);
      // p now holds the chunk's height, so this asks whether its top reaches the due height. A
      // power-up at y 14.7 and a draw of 15 make the next one due at 29.
      if (cursor.R > 0 && cursor.c + cursor.p >= cursor.R) {
        const float y = m_CurrentChunkInstance->SpawnPowerUp(usePrefabUtility, forcedParent).y;
        cursor.R = platform::Random::RangeInclusive(m_MinMaxPowerUpDistance.min, m_MinMaxPowerUpDistance.max) +
                   static_cast<int>(y);
      }
    }
    const int a = platform::Random::RangeInclusive(m_MarginBetweenSections.min, m_MarginBetweenSections.max);
    const int rise = a + cursor.p;
    // A chunk 10 high at -8 with a margin of 2 moves c to 4. This has to precede StartSection,
    // which works out the height left from c.
    cursor.c += rise;
    cursor.lastMargin = static_cast<float>(a);
    const float e = platform::Random::value();
    cursor.p = 0;
    cursor.S = 0;
    cursor.inSection = false;
    if (e > m_ChunkSelectionChance - c_ChanceEpsilon && m_ChunkSelectionChance < 1.0f) {
      SelectRules(usePrefabUtility, levelIndex);
      if (m_CurrentRules) StartSection(cursor);
    }
    m_GeneratedChunks.push_back({m_CurrentChunkInstance, cursor.lastMargin});
    // A round that climbs nothing (a chunk 0 high with no margin, a flat section) would repeat
    // itself for ever.
    if (rise <= 0) {
      platform::Log::Warning("Level setup '{}': a piece at height {} climbed {} units; the level ends there",
                             GetPath(), cursor.c, rise);
      break;
    }
  }
  // Placed at c without the goal-zone test, and not added to m_GeneratedChunks, so
  // GetChunkAtDistance does not see it.
  if (ChunkOf(m_ForcedLastChunk) != nullptr) {
    platform::SceneObject* copy = PlacePiece(m_ForcedLastChunk, nullptr);
    m_CurrentChunkInstance = copy != nullptr ? copy->GetComponent<ChunkData>() : nullptr;
    OnChunkGenerated(cursor.p, cursor.c);
  }
  // This margin comes on top of the one already in c: with c at 47 and a draw of 2, the goal is
  // placed at 49.
  if (generateGoal && m_LevelSettings != nullptr && m_LevelSettings->m_GoalPrefab) {
    const float margin = static_cast<float>(
        platform::Random::RangeInclusive(m_MarginBetweenSections.min, m_MarginBetweenSections.max));
    const glm::vec3 at(0.0f, static_cast<float>(cursor.c) + margin, 0.0f);
    PlacePiece(m_LevelSettings->m_GoalPrefab, &at, forcedParent);
  }
  if (platform::Transform* parent = LevelParent()) PostGeneration(*parent);
}

// Needs m_CurrentRules. With a half-width of 5 and a drawn fraction of -0.4, x starts at -2. The
// budget is cut to the height left: at 35 under a top of 50, a draw of 24 becomes 15.
void ProceduralLevel::StartSection(Cursor& cursor) {
  const int n = platform::Random::RangeInclusive(m_CurrentRules->m_MinMaxSectionSize.min,
                                                 m_CurrentRules->m_MinMaxSectionSize.max);
  m_CurrentRules->GetNextValues();
  cursor.x = cursor.X * m_CurrentRules->m_StartingXCoord;
  cursor.S = std::min(cursor.top - cursor.c, n);
  cursor.inSection = true;
}

// Places the platform whose values StartSection or the previous call drew, then draws the next
// one's. p advances even when no copy or generator came out, so the section still moves towards
// its end.
void ProceduralLevel::PlacePlatform(Cursor& cursor) {
  ProceduralSectionRules& rules = *m_CurrentRules;
  const glm::vec3 placeAt(cursor.x, static_cast<float>(cursor.c + cursor.p), 0.0f);
  platform::SceneObject* copy = PlacePiece(rules.m_GeneratorModel, &placeAt);
  Generator2D* generator = copy != nullptr ? copy->GetComponent<Generator2D>() : nullptr;
  // Kept because GetNextValues below overwrites m_NextOffset. Its sign is already fixed, so a turn
  // at the view's edge affects only steps drawn later.
  const float ox = rules.m_NextOffset.x;
  if (generator != nullptr) {
    const float w = rules.m_NextSize.x;
    platform::Transform& tr = copy->transform();
    const glm::vec3 at = tr.position();
    const float edge = c_ViewMargin * cursor.X;
    // Pushes an overhanging platform back inside: with X at 5 the edge is 4.75, so a platform 2
    // wide at x = 4 moves to 3.75. The left side mirrors this.
    if (at.x + w * 0.5f >= edge) {
      tr.SetPosition({edge - w * 0.5f, at.y, at.z});
      rules.ChangeDirection();
    } else if (at.x - w * 0.5f <= -edge) {
      tr.SetPosition({-edge + w * 0.5f, at.y, at.z});
      rules.ChangeDirection();
    }
    generator->SetSize(rules.m_NextSize);
    generator->m_IsLethal = rules.m_IsObstacle;
    generator->Generate();
    const ZoningManager* zoning = m_Zoning.Get();
    if (zoning != nullptr) {
      generator->m_SpriteShape = rules.m_IsObstacle ? zoning->m_ObstacleShape
                                 : zoning->m_CurrentSet != nullptr ? zoning->m_CurrentSet->m_ProceduralSpriteshape
                                                                   : nullptr;
    }
    generator->ApplySpriteshapeToShapes(false);
  }
  // Progress counts whole units, so the fraction is dropped: a height of 1.4 and a step of 2.3
  // make 3.7 and climb 3.
  const int step = static_cast<int>(std::floor(rules.m_NextSize.y + rules.m_NextOffset.y));
  cursor.p += step;
  if (generator != nullptr && cursor.R > 0 && cursor.c + cursor.p >= cursor.R) {
    const glm::vec3 o = generator->GetCenter();
    glm::vec2 d = platform::Random::insideUnitCircle();
    const float length = glm::length(d);
    d = length > 0.00001f ? d / length : glm::vec2(0.0f);
    const glm::vec2 size = generator->GetSize();
    // Puts the power-up 1 to 4 units beyond half the platform's larger side: a 3 by 1.2 platform
    // and a draw of 2 give 3.5 from its centre.
    const float r = platform::Random::Range(1.0f, 4.0f) + std::max(size.x, size.y) * 0.5f;
    glm::vec2 q = glm::vec2(o.x, o.y) + d * r;
    // Mirrors a spot outside the view to the platform's other side: with X at 5 and the platform
    // at 3.75, 5.5 becomes 2.
    if (q.x >= cursor.X || q.x <= -cursor.X) q.x -= 2.0f * (q.x - copy->transform().position().x);
    PowerUpSpawnHook::SpawnPowerUp(EPowerUpType::MORE_NODES, {q.x, q.y, 0.0f}, false, nullptr);
    cursor.R = platform::Random::RangeInclusive(m_MinMaxPowerUpDistance.min, m_MinMaxPowerUpDistance.max) +
               static_cast<int>(q.y);
  }
  // Must follow every use of the current size, obstacle flag and offset, since it replaces them
  // all.
  rules.GetNextValues();
  cursor.x += ox;
  // A platform that climbs nothing would keep the section going for ever: it ends here.
  if (step <= 0) {
    platform::Log::Warning("Section rules '{}': a platform climbed {} units; the section ends there",
                           rules.GetPath(), step);
    cursor.inSection = false;
  }
}

// Call only when IsForcedLevel is true: the entry is dereferenced without a test.
void ProceduralLevel::GenerateForcedLevel() {
  platform::Log::Info("Instantiate Entire Level");
  const TemplateAsset* forced = GetForcedLevel();
  const glm::vec3 at(0.0f, static_cast<float>(m_StartingChunkHeight), 0.0f);
  platform::SceneObject* copy = PlacePiece(*forced, &at);
  if (copy == nullptr) return;
  m_ForcedGeneratedLevel = copy;
  std::vector<ChunkData*> chunks = copy->GetComponentsInChildren<ChunkData>();
  // GetChunkAtDistance answers the first record that is high enough, so the records must run
  // upwards.
  std::stable_sort(chunks.begin(), chunks.end(), [](const ChunkData* a, const ChunkData* b) {
    return a->transform().position().y < b->transform().position().y;
  });
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    // The gap is measured from the pre-built layout: a top at 10 under a lower edge at 12 gives 2,
    // and overlapping chunks give a negative margin. The topmost chunk has no neighbour above and
    // gets 0.
    const float margin = i + 1 < chunks.size() ? chunks[i + 1]->Bottom().y - chunks[i]->Top().y : 0.0f;
    m_GeneratedChunks.push_back({chunks[i], margin});
  }
  if (m_CurrentRules) ApplyProceduralLook(*copy, m_CurrentRules->m_IsObstacle);
}

// For height 20 and margin 2, tops at 8 and 21.5 give 23.5. Records without a live chunk are
// skipped, and platforms have no top of their own here.
float ProceduralLevel::GetChunkAtDistance(int height, float margin) const {
  for (const GeneratedChunk& record : m_GeneratedChunks) {
    ChunkData* chunk = record.chunk.Get();
    if (chunk == nullptr) continue;
    const float top = chunk->Top().y;
    if (top >= static_cast<float>(height)) return top + margin;
  }
  return 0.0f;
}
