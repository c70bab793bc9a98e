/// @file ZoningManager: the theme of each level, drawn from the zoning's own stream, and the
/// background and sky that go with it.
#include "level/zoning/ZoningManager.h"

#include "core/config/GameConfig.h"
#include "core/zoning/Darkness.h"
#include "level/data/LevelData.h"
#include "platform/debug/panel/DebugPanel.h"
#include "core/singletons/InterfaceRef.h"
#include "core/tuning/LevelSettings.h"
#include "level/generation/ProceduralLevel.h"
#include "level/lifecycle/LevelManager.h"
#include "level/zoning/BackgroundLine.h"
#include "core/zoning/SkyZoningObject.h"
#include "level/zoning/ZoningSet.h"
#include "level/zoning/ZoningView.h"
#include "platform/assets/AssetField.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/render/components/SplineShapeProfile.h"
#include "platform/render/material/Material.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Picks a zoning set for a level index, puts its picture on the shared block material, and builds
// the gradients and sky objects behind the level. GenerateNewSet passes the result of SetForLevel
// to SelectZoning, which stores it in m_CurrentSet; SetupBackground without arguments reads that
// member, so the selection has to come first. The random draws run inside a RandomStream::Scope,
// which puts the global generator back afterwards. SetupBackground may run repeatedly: it destroys
// the earlier sky objects but reuses the two gradient lines.
REGISTER_COMPONENT(ZoningManager);

namespace {

/// Wide enough to fill any view, sideways levels' included.
constexpr float c_LineWidth = 4000.0f;

}  // namespace

void ZoningManager::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_AllZoningSets", m_AllZoningSets);
  fields.Add("m_ObstacleShape", m_ObstacleShape);
  fields.Add("m_BackgroundPrefab", m_BackgroundPrefab);
  fields.Add("m_CurrentBlockMaterial", m_CurrentBlockMaterial);
}

void ZoningManager::OnValidate() {
  // std::remove keeps the order of the sets that stay, which matters because both the draws and
  // CycleSet go by list position.
  const auto missing = std::remove(m_AllZoningSets.begin(), m_AllZoningSets.end(), nullptr);
  if (missing != m_AllZoningSets.end()) {
    platform::Log::Warning("ZoningManager: {} of its zoning sets are missing and left out",
                           m_AllZoningSets.end() - missing);
    m_AllZoningSets.erase(missing, m_AllZoningSets.end());
  }
  // The list may have changed, so the walk's earlier results no longer hold; -1 makes the next
  // SetForLevel reseed and start from index 0.
  m_WalkIndex = -1;
}

void ZoningManager::Awake() {
  // The debug overlay's zoning tools: the next theme on the level in play, and the darkness.
  const platform::Ref<ZoningManager> self(this);
  // The action can be run long after this call, so it holds a Ref and checks it each time instead
  // of keeping a bare pointer.
  platform::DebugPanel::AddAction("Zoning", "Cycle Zoning", [self] {
    ZoningManager* zoning = self.Get();
    if (zoning == nullptr) return;
    zoning->CycleSet();
    zoning->SetupBackground();
    if (LevelManager* level = LevelManager::Instance(); level != nullptr && zoning->m_CurrentSet != nullptr) {
      if (platform::SceneObject* copy = level->m_CurrentLevel.Get()) {
        if (LevelData* data = copy->GetComponent<LevelData>()) data->SetZoning(*zoning->m_CurrentSet);
      }
    }
  });
  platform::DebugPanel::AddAction("Zoning", "Toggle Darkness", [] { Darkness::SetEnabled(!Darkness::Enabled()); });
  // Remembers the picture before a theme replaces it. The flag tells a material that had no
  // picture from one that had, so OnDestroySpecific can remove the entry instead of setting an
  // empty name.
  if (m_CurrentBlockMaterial != nullptr) {
    m_HadDefaultTexture = m_CurrentBlockMaterial->FindTexture(platform::Material::c_MainTexture) != nullptr;
    m_DefaultTexture = m_CurrentBlockMaterial->GetTexture(platform::Material::c_MainTexture);
  }
}

void ZoningManager::OnDestroySpecific() {
  // The material is an asset every block shares: it is left as it was found.
  if (m_CurrentBlockMaterial == nullptr) return;
  if (m_HadDefaultTexture) {
    m_CurrentBlockMaterial->SetTexture(platform::Material::c_MainTexture, m_DefaultTexture);
  } else {
    m_CurrentBlockMaterial->Remove(platform::Material::c_MainTexture);
  }
}

void ZoningManager::GenerateNewSet() {
  const LevelManager* level = LevelManager::Instance();
  // Without a LevelManager, or with a negative index, the theme of index 0 is asked for.
  const int index = level != nullptr ? std::max(level->m_LevelIndex, 0) : 0;
  // The index's own theme: the same however the level is reached (a force-load included), and
  // never the theme of the index before.
  SelectZoning(SetForLevel(index));
}

// Walks the indexes one by one up to levelIndex, because each draw depends on the set before it.
// The place reached is kept: after index 3, asking for 5 takes two steps, asking for 5 again takes
// none, and asking for 2 reseeds and takes three.
std::shared_ptr<ZoningSet> ZoningManager::SetForLevel(int levelIndex) {
  if (m_AllZoningSets.empty()) return nullptr;
  levelIndex = std::max(levelIndex, 0);
  // The stream only runs forward, so an index behind the walk, or a walk not yet begun, starts
  // over from the seed. m_WalkSet is cleared with it; otherwise the first draw would leave out a
  // leftover set and the sequence would differ.
  if (m_WalkIndex < 0 || m_WalkIndex > levelIndex) {
    m_Stream.Reseed(c_StreamSeed);
    m_WalkIndex = -1;
    m_WalkSet = nullptr;
  }
  RandomStream::Scope scope(m_Stream);
  while (m_WalkIndex < levelIndex) {
    // Leaving the previous set out before drawing means one draw per index is enough, with no
    // retries. A set listed twice has two entries to be drawn by, but both drop out right after it
    // was chosen.
    m_Candidates.clear();
    for (const std::shared_ptr<ZoningSet>& set : m_AllZoningSets) {
      if (set != m_WalkSet) m_Candidates.push_back(set);
    }
    // A single set leaves nothing to draw from: it stays every level's set.
    if (m_Candidates.empty()) {
      m_WalkSet = m_AllZoningSets.front();
    } else {
      const int pick = platform::Random::Range(0, static_cast<int>(m_Candidates.size()));
      m_WalkSet = m_Candidates[static_cast<std::size_t>(pick)];
    }
    ++m_WalkIndex;
  }
  return m_WalkSet;
}

std::shared_ptr<ZoningSet> ZoningManager::SpecificLevelSet(int levelIndex) {
  const LevelManager* level = LevelManager::Instance();
  // Only a ProceduralLevel setup is asked for a set of its own; with another kind the cast gives
  // null and the drawn set stays.
  const auto* setup = level != nullptr ? dynamic_cast<const ProceduralLevel*>(level->m_LevelSetup.get()) : nullptr;
  if (setup == nullptr || setup->m_LevelSettings == nullptr) return nullptr;
  // Its draw is the zoning's too: a stream of the level index, apart from the generation's.
  RandomStream own(c_StreamSeed + levelIndex);
  // A new stream seeded from the index starts from the same state on each call, and m_Stream is
  // not advanced, so the walk in SetForLevel keeps its sequence.
  RandomStream::Scope scope(own);
  std::shared_ptr<ZoningColor> colours = setup->m_LevelSettings->GetSpecificLevelZoningSet();
  if (colours == nullptr) return nullptr;
  // The settings hand out the base type ZoningColor, which lacks the terrain looks; a plain colour
  // list is therefore logged and the result is null.
  std::shared_ptr<ZoningSet> set = std::dynamic_pointer_cast<ZoningSet>(colours);
  if (set == nullptr) {
    platform::Log::Warning("The level settings '{}' name '{}' as the level's zoning set, which is only a colour list: the drawn set stays",
                           setup->m_LevelSettings->GetPath(), colours->GetPath());
  }
  return set;
}

// The level's own set wins over the one passed in, also when the call comes from CycleSet. A null
// argument with no own set leaves no theme in force.
void ZoningManager::SelectZoning(std::shared_ptr<ZoningSet> set) {
  const LevelManager* level = LevelManager::Instance();
  if (std::shared_ptr<ZoningSet> own = SpecificLevelSet(level != nullptr ? level->m_LevelIndex : 0)) {
    set = std::move(own);
  }
  m_CurrentSet = std::move(set);
  // A set without a manual look leaves the material with the picture it already has.
  if (m_CurrentBlockMaterial != nullptr && m_CurrentSet != nullptr && m_CurrentSet->m_ManualSpriteshape != nullptr) {
    m_CurrentBlockMaterial->SetTexture(platform::Material::c_MainTexture, m_CurrentSet->m_ManualSpriteshape->m_FillTexture);
  }
}

void ZoningManager::CycleSet() {
  if (m_AllZoningSets.empty()) return;
  const auto current = std::find(m_AllZoningSets.begin(), m_AllZoningSets.end(), m_CurrentSet);
  // A current set that is not in the list, such as a level's own, restarts at position 0.
  // Otherwise the remainder wraps around: with three sets, position 2 gives (2 + 1) % 3 = 0.
  const std::size_t next =
      current == m_AllZoningSets.end() ? 0 : (static_cast<std::size_t>(current - m_AllZoningSets.begin()) + 1) % m_AllZoningSets.size();
  SelectZoning(m_AllZoningSets[next]);
}

// Starting with the level's last colour lets the sky's gradient begin in the colour where the
// level's gradient ends, so the two join without a seam. Level colours A, B and sky colours C, D
// give B, C, D.
std::vector<platform::Color> ZoningManager::SkyColors(const std::vector<platform::Color>& level,
                                                      const std::vector<platform::Color>& sky) {
  std::vector<platform::Color> colours;
  colours.reserve(sky.size() + 1);
  if (!level.empty()) colours.push_back(level.back());
  colours.insert(colours.end(), sky.begin(), sky.end());
  return colours;
}

BackgroundLine* ZoningManager::MakeLine(const char* name) {
  platform::SceneObject* object = nullptr;
  // The template counts only when it already carries a BackgroundLine, since that is the component
  // returned at the end.
  if (const platform::SceneObject* authored = m_BackgroundPrefab.Get();
      authored != nullptr && authored->GetComponent<BackgroundLine>() != nullptr) {
    object = platform::Instantiate(*authored, &transform());
  } else {
    if (m_BackgroundPrefab) {
      platform::Log::Warning("ZoningManager: the background template '{}' has no BackgroundLine; a plain line is made",
                             m_BackgroundPrefab.m_Path);
    }
    object = gameObject().CreateChild(name);
    // The renderer is added before the BackgroundLine, which looks for it on the same object.
    auto* line = object->AddComponent<platform::LineRenderer>();
    line->m_Width = c_LineWidth;
    line->m_SortingLayerName = "Sky";
    line->m_SortingOrder = -100;
    object->AddComponent<BackgroundLine>();
  }
  object->SetName(name);
  return object->GetComponent<BackgroundLine>();
}

// Makes a line only where the reference holds none, so a later SetupBackground repaints the
// existing lines instead of stacking new ones.
void ZoningManager::GenerateBackgrounds() {
  if (!m_ZoningBackground) m_ZoningBackground = MakeLine("ZoningBackground");
  if (!m_EndingZoningBackground) m_EndingZoningBackground = MakeLine("EndingZoningBackground");
}

void ZoningManager::ClearSkyObjects() {
  for (auto it = m_SkyObjects.rbegin(); it != m_SkyObjects.rend(); ++it) {
    // An object may be gone before its entry is, so each reference is checked before it is used.
    if (SkyZoningObject* object = it->Get()) platform::Destroy(object->gameObject());
  }
  m_SkyObjects.clear();
}

void ZoningManager::SetupBackground() { SetupBackground(m_CurrentSet); }

void ZoningManager::SetupBackground(const std::shared_ptr<ZoningSet>& set) {
  ClearSkyObjects();
  GenerateBackgrounds();
  LevelManager* level = LevelManager::Instance();
  const std::shared_ptr<GameConfig> config = level != nullptr ? level->GetGameConfig() : nullptr;
  // A named empty list, because sky below is a reference and its fallback has to live as long as
  // it does.
  const std::vector<platform::Color> none;
  const std::vector<platform::Color>& sky =
      config != nullptr && config->CurrentSkyZoningConfig() != nullptr ? config->CurrentSkyZoningConfig()->m_Colors : none;

  const float start = level != nullptr ? static_cast<float>(level->StartingLevelHeight()) : 0.0f;
  const float top = level != nullptr ? static_cast<float>(level->m_CurrentLevelTop()) : start;
  float beyond = 0.0f;
  if (const ZoningView* view = FindInterface<ZoningView>().Get()) {
    beyond = view->ZoningZoomOutMargin() + view->ZoningHalfHeight();
  }
  // Kept at 1 or more because it is a divisor below: a level without height would otherwise divide
  // by zero.
  const float levelHeight = std::max(top - start, 1.0f);
  if (BackgroundLine* line = m_ZoningBackground.Get()) {
    line->m_BotGradientPos = beyond / levelHeight;
    line->m_TopGradientPos = 1.0f - line->m_BotGradientPos;
  }

  std::vector<platform::Color> colours;
  if (set != nullptr && !set->m_Colors.empty()) {
    colours = set->m_Colors;
  } else {
    platform::Log::Error("ZoningManager: the zoning set '{}' has no colours; the level's background takes the sky's",
                         set != nullptr ? set->GetPath() : std::string("(none)"));
    // The sky's list can be empty too; SetupGradient then logs it and leaves the line unchanged.
    colours = sky;
  }
  // The level's gradient passes both ends by the same distance: start 0, top 40 and beyond 10 give
  // -10 to 50, and the sky's gradient begins at that same 50.
  const float low = start - beyond;
  const float high = top + beyond;
  if (BackgroundLine* line = m_ZoningBackground.Get()) {
    line->SetupGradient(colours, {0.0f, low, c_BackgroundDepth}, {0.0f, high, c_BackgroundDepth});
  }
  const std::vector<platform::Color> skyColours = SkyColors(colours, sky);
  // A level that climbs past the top of the sky still gets a sky above it.
  const float skyTop = std::max(config != nullptr ? config->GetMaxHeightPos() : 0.0f, high + 2.0f * std::max(beyond, 1.0f));
  // With high at 50 and beyond at 10, the sky reaches at least 50 + 2 * 10 = 70, or higher if
  // GetMaxHeightPos says so. Even with beyond at 0 it ends 2 units above high, so this line never
  // has zero length.
  if (BackgroundLine* line = m_EndingZoningBackground.Get()) {
    line->SetupGradient(skyColours, {0.0f, high, c_BackgroundDepth}, {0.0f, skyTop, c_BackgroundDepth});
  }
  // Empty only when neither the set nor the sky has colours; back() needs at least one.
  if (!skyColours.empty()) {
    if (ZoningMenuBackground* menu = FindInterface<ZoningMenuBackground>().Get()) menu->SetZoningBackground(skyColours.back());
  }
  if (config != nullptr) SetupSkyObjects(*config);
}

void ZoningManager::SetupSkyObjects(GameConfig& config) {
  const LevelManager* level = LevelManager::Instance();
  // The sky's draws are a stream of the level index: the same sky each time the level is played,
  // and nothing the level's own generation draws moves.
  m_SkyStream.Reseed(c_SkySeed + (level != nullptr ? std::max(level->m_LevelIndex, 0) : 0));
  // The scope stays open over all the bands, so global draws made inside
  // GetRandomAvailableSkyObject or Initialize also come from this stream.
  RandomStream::Scope scope(m_SkyStream);
  for (EndingLayer& layer : config.EndingLayers()) {
    if (layer.skyObjects.empty()) {
      platform::Log::Error("ZoningManager: the sky band '{}' has no sky objects; it is skipped", layer.name);
      continue;
    }
    float h = config.FromMeterToUnit(layer.minHeightMeter);
    const float end = config.FromMeterToUnit(layer.maxHeightMeter);
    int placed = 0;
    // Each object lifts h by its size plus the band's margin. A band from 0 to 10 with size 3 and
    // margin 1 gets objects at 0, 4 and 8; the next height, 12, ends it.
    while (h < end) {
      std::shared_ptr<platform::SceneObject> drawn = layer.GetRandomAvailableSkyObject();
      if (drawn == nullptr) break;
      platform::SceneObject* copy = platform::Instantiate(*drawn, &transform());
      copy->transform().SetPosition({0.0f, h, 0.0f});
      SkyZoningObject* object = copy->GetComponent<SkyZoningObject>();
      if (object == nullptr) {
        platform::Log::Warning("ZoningManager: the sky object '{}' of band '{}' has no SkyZoningObject; it is left out",
                               copy->GetName(), layer.name);
        // Without the component there is no size to step by, so the copy is removed and the band
        // ends here.
        platform::Destroy(*copy);
        break;
      }
      object->Initialize(platform::Random::Range(0.0f, 1.0f));
      // Recorded before the checks below, so ClearSkyObjects also finds an object after which the
      // band stops.
      m_SkyObjects.emplace_back(object);
      const float step = object->Size() + layer.chunkMargin;
      // Written as a negation so that NaN is caught as well, since comparisons with NaN are false.
      // A step of zero or less would keep h from rising and the loop from ending.
      if (!(step > 0.0f)) {
        platform::Log::Error("ZoningManager: the sky band '{}' steps {} per object (size {} + margin {}); it stops after one",
                             layer.name, step, object->Size(), layer.chunkMargin);
        break;
      }
      // The count includes the object just placed: the 400th still stands, then the band ends.
      if (++placed >= c_MaxObjectsPerBand) {
        platform::Log::Error("ZoningManager: the sky band '{}' would hold more than {} objects; it stops at {} units",
                             layer.name, c_MaxObjectsPerBand, h);
        break;
      }
      h += step;
    }
  }
}
