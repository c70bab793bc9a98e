/// @file The zoning: a theme per level index, unlike the one before it, from a stream of its own.
#include "LevelFixture.h"

#include "core/config/GameConfig.h"
#include "level/zoning/BackgroundLine.h"
#include "core/zoning/SkyZoningObject.h"
#include "level/zoning/UVScrolling.h"
#include "level/zoning/ZoningSet.h"
#include "platform/math/Random.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Destroy.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

namespace leveltest {
namespace {

class ZoningManagerTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    m_Level = &Manager();
    m_Zoning = platform::SceneManager::CreateObject("Zoning")->AddComponent<ZoningManager>();
    for (int i = 0; i < 4; ++i) m_Zoning->m_AllZoningSets.push_back(std::make_shared<ZoningSet>());
  }

  std::shared_ptr<ZoningSet> NewSetFor(int index) {
    m_Level->m_LevelIndex = index;
    m_Zoning->GenerateNewSet();
    return m_Zoning->m_CurrentSet;
  }

  LevelManager* m_Level = nullptr;
  ZoningManager* m_Zoning = nullptr;
};

// Consecutive indexes never share a theme, an index has its theme however it is reached, and
// every theme comes up.
TEST_F(ZoningManagerTest, EachIndexHasItsThemeUnlikeTheOneBefore) {
  std::map<int, std::shared_ptr<ZoningSet>> seen;
  for (int index = 0; index < 60; ++index) seen[index] = NewSetFor(index);
  for (int index = 1; index < 60; ++index) EXPECT_NE(seen[index], seen[index - 1]) << index;
  for (const int index : {41, 7, 7, 59, 0, 23}) EXPECT_EQ(NewSetFor(index), seen[index]) << index;
  for (const auto& set : m_Zoning->m_AllZoningSets) {
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const auto& entry) { return entry.second == set; }));
  }
}

// Its draws continue its own stream: the engine's generator is where it was.
TEST_F(ZoningManagerTest, ItsDrawsLeaveTheEnginesGeneratorAlone) {
  platform::Random::InitState(1234);
  const platform::Random::State before = platform::Random::GetState();
  NewSetFor(150);
  EXPECT_EQ(platform::Random::GetState(), before);
}

// A level-specific set wins over the drawn one; one of several is drawn by the level index.
TEST_F(ZoningManagerTest, TheLevelsOwnSetWins) {
  auto own = std::make_shared<ZoningSet>();
  auto setup = Setup({});
  setup->m_LevelSettings->m_LevelZoningSet = {own};
  m_Level->SetLevelSetup(setup, setup->m_StartingLevelHeight);
  for (const int index : {0, 1, 2, 3}) EXPECT_EQ(NewSetFor(index), own) << index;
  m_Zoning->CycleSet();
  EXPECT_EQ(m_Zoning->m_CurrentSet, own) << "even when cycled";
}

TEST_F(ZoningManagerTest, OneSetServesEveryLevelAndNoneServesNone) {
  m_Zoning->m_AllZoningSets.resize(1);
  EXPECT_EQ(NewSetFor(0), m_Zoning->m_AllZoningSets[0]);
  EXPECT_EQ(NewSetFor(1), m_Zoning->m_AllZoningSets[0]);
  m_Zoning->m_AllZoningSets.clear();
  EXPECT_EQ(NewSetFor(2), nullptr);
}

// The background of a level from start -15 to top 45, in a sky whose colours are blue then
// black, up to the top of the sky (the unit-to-metre curve ends at 400 units).
class ZoningSkyTest : public ZoningManagerTest {
 protected:
  void SetUp() override {
    ZoningManagerTest::SetUp();
    m_Config = std::make_shared<GameConfig>();
    m_Config->m_UnitToMeterCurve = platform::AnimationCurve::Linear(0, 0, 400, 400);
    m_Config->m_SkyZoningConfig = std::make_shared<ZoningColor>();
    m_Config->m_SkyZoningConfig->m_Colors = {c_Blue, c_Black};
    RemoteConfigLoader::CurrentGameConfig = m_Config;
    auto setup = Setup({});
    m_Level->SetLevelSetup(setup, setup->m_StartingLevelHeight);
    m_Level->m_CurrentLevelHeight = 60;
  }

  static TemplateAsset SkyObject(const std::string& name, float size) {
    auto root = platform::SceneObject::CreateTemplate(name);
    root->AddComponent<SkyZoningObject>()->m_Size = size;
    return TemplateAsset(root, "Test/" + name);
  }

  static std::vector<float> Heights(const ZoningManager& zoning) {
    std::vector<float> heights;
    for (const auto& object : zoning.SkyObjects()) heights.push_back(object->transform().position().y);
    return heights;
  }

  static constexpr platform::Color c_Orange{1.0f, 0.55f, 0.1f, 1.0f};
  static constexpr platform::Color c_Blue{0.2f, 0.45f, 0.9f, 1.0f};
  static constexpr platform::Color c_Black{0.0f, 0.0f, 0.0f, 1.0f};
  std::shared_ptr<GameConfig> m_Config;
};

// The level's gradient runs over the level; the sky's starts from the level's top colour.
TEST_F(ZoningSkyTest, TheSkyContinuesFromTheLevelsTopColour) {
  auto set = std::make_shared<ZoningSet>();
  set->m_Colors = {c_Blue, platform::Color(0.9f, 0.8f, 0.5f, 1.0f), c_Orange};
  m_Zoning->SetupBackground(set);
  const BackgroundLine* level = m_Zoning->LevelBackground();
  const BackgroundLine* sky = m_Zoning->SkyBackground();
  ASSERT_NE(level, nullptr);
  ASSERT_NE(sky, nullptr);
  struct Key {
    float time;
    platform::Color color;
  };
  const std::vector<Key> expected = {{0.0f, c_Orange}, {0.5f, c_Blue}, {1.0f, c_Black}};
  ASSERT_EQ(sky->m_NewGradientColors.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_FLOAT_EQ(sky->m_NewGradientColors[i].time, expected[i].time) << i;
    EXPECT_EQ(sky->m_NewGradientColors[i].color, expected[i].color) << i;
  }
  // Without a camera the margins are 0: the level from -15 to 45, the sky from 45 to 400.
  EXPECT_FLOAT_EQ(level->m_LinePositions.front().y, -15.0f);
  EXPECT_FLOAT_EQ(level->m_LinePositions.back().y, 45.0f);
  EXPECT_FLOAT_EQ(sky->m_LinePositions.front().y, 45.0f);
  EXPECT_FLOAT_EQ(sky->m_LinePositions.back().y, 400.0f);
  EXPECT_FLOAT_EQ(sky->m_LinePositions.back().z, ZoningManager::c_BackgroundDepth);
  const platform::LineRenderer* line = sky->gameObject().GetComponent<platform::LineRenderer>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->colorGradient().Evaluate(0.5f), c_Blue) << "the keys reach the line";
  m_Zoning->SetupBackground(set);
  EXPECT_EQ(m_Zoning->LevelBackground(), level) << "the lines are made once";
}

// Gradient keys from a list of colours, and what a set without colours gets.
TEST_F(ZoningSkyTest, GradientKeysForAnyNumberOfColours) {
  struct Case {
    const char* what;
    std::vector<platform::Color> colors;
    std::vector<float> times;
  };
  const std::vector<Case> cases = {
      {"one colour holds over the whole line", {c_Orange}, {0.0f, 1.0f}},
      {"two", {c_Orange, c_Blue}, {0.0f, 1.0f}},
      {"five", {c_Orange, c_Blue, c_Black, c_Blue, c_Orange}, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
  };
  for (const Case& c : cases) {
    const platform::ColorGradient gradient = BackgroundLine::GradientOf(c.colors);
    ASSERT_EQ(gradient.Keys().size(), c.times.size()) << c.what;
    for (std::size_t i = 0; i < c.times.size(); ++i) {
      EXPECT_FLOAT_EQ(gradient.Keys()[i].time, c.times[i]) << c.what;
      EXPECT_FLOAT_EQ(gradient.AlphaKeys()[i].time, c.times[i]) << c.what;
      EXPECT_FALSE(std::isnan(gradient.Evaluate(c.times[i]).r)) << c.what;
    }
  }
  EXPECT_EQ(BackgroundLine::GradientOf({c_Orange}).Evaluate(0.7f), c_Orange);

  platform::LogCapture log;
  auto empty = std::make_shared<ZoningSet>();
  m_Zoning->SetupBackground(empty);
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "has no colours"));
  const BackgroundLine* level = m_Zoning->LevelBackground();
  ASSERT_EQ(level->m_NewGradientColors.size(), 2u) << "the sky's colours stand in";
  EXPECT_EQ(level->m_NewGradientColors.front().color, c_Blue);
  EXPECT_EQ(level->m_NewGradientColors.back().color, c_Black);
}

// Bands of sky objects, in metres on a 1:1 curve: a band from 100 to 200 m with objects 30 high
// and a margin of 10 places one every 40 units; broken bands are logged and stop.
TEST_F(ZoningSkyTest, BandsPlaceTheirObjectsSizePlusMarginApart) {
  struct Case {
    const char* what;
    float size;
    float margin;
    int objects;  // 0: the band has no sky objects
    std::vector<float> heights;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"30 high, margin 10", 30.0f, 10.0f, 2, {100.0f, 140.0f, 180.0f}, nullptr},
      {"steps exactly onto the top stop below it", 40.0f, 10.0f, 1, {100.0f, 150.0f}, nullptr},
      {"a step of 0 would never leave the band", 0.0f, 0.0f, 1, {100.0f}, "steps 0 per object"},
      {"a negative step neither", 5.0f, -10.0f, 2, {100.0f}, "steps -5 per object"},
      {"a tiny step is capped", 0.01f, 0.0f, 1, {}, "would hold more than"},
      {"no sky objects", 30.0f, 10.0f, 0, {}, "has no sky objects; it is skipped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EndingLayer band;
    band.name = "Band";
    band.minHeightMeter = 100.0f;
    band.maxHeightMeter = 200.0f;
    band.chunkMargin = c.margin;
    for (int i = 0; i < c.objects; ++i) band.skyObjects.push_back(SkyObject("Cloud" + std::to_string(i), c.size));
    band.Initialize();
    m_Config->m_EndingLayers = {band};
    platform::LogCapture log;
    m_Zoning->ClearSkyObjects();
    m_Zoning->SetupSkyObjects(*m_Config);
    const std::vector<float> heights = Heights(*m_Zoning);
    if (std::string(c.what) == "a tiny step is capped") {
      EXPECT_EQ(heights.size(), static_cast<std::size_t>(ZoningManager::c_MaxObjectsPerBand));
    } else {
      EXPECT_EQ(heights, c.heights);
    }
    if (c.logged != nullptr) {
      EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, c.logged));
    } else {
      EXPECT_EQ(log.Count(platform::LogLevel::ERROR), 0) << "a sound band logs nothing";
    }
  }
}

// Every object of a band waits a real-time delay of its own before its clip starts; the draws
// come from the sky's stream, so the engine's generator is where it was.
TEST_F(ZoningSkyTest, SkyObjectsStartAfterTheirOwnDelaysInRealTime) {
  EndingLayer band;
  band.name = "Clouds";
  band.minHeightMeter = 0.0f;
  band.maxHeightMeter = 200.0f;
  band.skyObjects = {SkyObject("A", 20.0f), SkyObject("B", 20.0f)};
  band.Initialize();
  m_Config->m_EndingLayers = {band};
  platform::Random::InitState(77);
  const platform::Random::State before = platform::Random::GetState();
  m_Zoning->SetupSkyObjects(*m_Config);
  EXPECT_EQ(platform::Random::GetState(), before);
  ASSERT_EQ(m_Zoning->SkyObjects().size(), 10u);
  for (const auto& object : m_Zoning->SkyObjects()) EXPECT_TRUE(object->IsWaiting());
  platform::Time::timeScale = 0.0f;  // a paused game: real time still runs
  for (int frame = 0; frame < 70; ++frame) {
    platform::Time::unscaledDeltaTime = 1.0f / 60.0f;
    for (const auto& object : m_Zoning->SkyObjects()) object->Update();
  }
  platform::Time::timeScale = 1.0f;
  for (const auto& object : m_Zoning->SkyObjects()) EXPECT_FALSE(object->IsWaiting()) << "all started within a second";
}

// The shared block material takes each theme's picture and is given back as it was found.
TEST_F(ZoningManagerTest, TheBlockMaterialFollowsTheThemeAndIsRestored) {
  struct Case {
    const char* what;
    std::string initial;  // "" : the material names no picture
  };
  for (const Case& c : {Case{"a picture", "terrain-tile"}, Case{"no picture", ""}}) {
    SCOPED_TRACE(c.what);
    auto material = std::make_shared<platform::Material>();
    if (!c.initial.empty()) material->SetTexture(platform::Material::c_MainTexture, c.initial);
    platform::SceneObject* object = platform::SceneManager::CreateObject("Zoning2");
    object->SetActive(false);
    ZoningManager* zoning = object->AddComponent<ZoningManager>();
    zoning->m_CurrentBlockMaterial = material;
    object->SetActive(true);
    auto look = std::make_shared<platform::SplineShapeProfile>();
    look->m_FillTexture = "terrain-sandstone";
    auto set = std::make_shared<ZoningSet>();
    set->m_ManualSpriteshape = look;
    zoning->SelectZoning(set);
    EXPECT_EQ(material->GetTexture(platform::Material::c_MainTexture), "terrain-sandstone");
    platform::Destroy(*object);
    platform::SceneManager::FlushDestroyed();
    EXPECT_EQ(material->GetTexture(platform::Material::c_MainTexture), c.initial);
    EXPECT_EQ(material->FindTexture(platform::Material::c_MainTexture) != nullptr, !c.initial.empty());
  }
}

// The scrolled offset stays within a turn either way, whatever the step.
TEST(UVScrollingTest, TheOffsetWrapsPastOneTowardsZero) {
  struct Case {
    glm::vec2 offset, speed;
    float seconds;
    glm::vec2 expected;
  };
  const Case cases[] = {
      {{0.0f, 0.0f}, {0.5f, -0.25f}, 1.0f, {0.5f, -0.25f}},
      {{0.9f, 0.0f}, {0.2f, 0.0f}, 1.0f, {0.1f, 0.0f}},     // past 1: back by one
      {{-0.9f, 0.0f}, {-0.3f, 0.0f}, 1.0f, {-0.2f, 0.0f}},  // past -1: forward by one
      {{0.0f, 0.5f}, {0.0f, 0.5f}, 1.0f, {0.0f, 1.0f}},     // exactly 1 stays
      {{0.0f, 0.0f}, {3.5f, 0.0f}, 1.0f, {0.5f, 0.0f}},     // a long frame: whole turns at once
      {{0.0f, 0.0f}, {std::numeric_limits<float>::infinity(), 0.0f}, 1.0f, {0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    const glm::vec2 got = UVScrolling::Advance(c.offset, c.speed, c.seconds);
    EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.offset.x << " + " << c.speed.x;
    EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.offset.y << " + " << c.speed.y;
  }
}

}  // namespace
}  // namespace leveltest
