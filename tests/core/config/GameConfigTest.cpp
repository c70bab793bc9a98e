/// @file Units and metres through the configuration's curve, its inverse, the curve's ends, the
/// ending layers' draw bag, and the two authored configurations.
#include "core/support/CoreFixture.h"

#include "core/config/GameConfig.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace coretest {
namespace {

using platform::AnimationCurve;
using platform::Keyframe;

/// A straight curve ending at (100 units, 300 m): its mirror is exactly its inverse.
std::unique_ptr<GameConfig> LinearConfig() {
  auto config = std::make_unique<GameConfig>();
  // Both tangents equal the slope 300 / 100 = 3, which makes the segment a straight line: 50 units
  // give 150 m.
  config->m_UnitToMeterCurve = AnimationCurve({Keyframe(0, 0, 3, 3), Keyframe(100, 300, 3, 3)});
  // FromMeterToUnit warns when it is used before Initialize, so the helper hands out a
  // configuration that is ready in both directions.
  config->Initialize();
  return config;
}

struct ConversionCase {
  float unit;
  float meter;
};

class UnitToMeterTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(UnitToMeterTest, ForwardAndBackAgree) {
  const auto config = LinearConfig();
  const ConversionCase c = GetParam();
  EXPECT_NEAR(config->FromUnitToMeter(c.unit), c.meter, 1e-3f) << "metres shown at " << c.unit << " units";
  EXPECT_NEAR(config->FromMeterToUnit(c.meter), c.unit, 1e-3f)
      << "a height shown as " << c.meter << " m must be reached at " << c.unit << " units";
}

INSTANTIATE_TEST_SUITE_P(
    CurveAndBeyond, UnitToMeterTest,
    ::testing::Values(ConversionCase{0, 0}, ConversionCase{50, 150}, ConversionCase{100, 300},
                      // Beyond the last key: v + 0.9·x from x itself (300 + 0.9·120 = 408).
                      ConversionCase{120, 408}, ConversionCase{150, 435}, ConversionCase{1000, 1200}));

TEST(GameConfigTest, MetresInTheJumpPastTheCurveAreReachedJustAboveItsEnd) {
  // Just past 100 units the forward rule jumps from 300 m to 390 m; 350 m is first shown there.
  const auto config = LinearConfig();
  // The jump ends at 300 + 0.9·100 = 390 m. Solving the outer rule for 350 m gives (350 - 300) /
  // 0.9, about 55.6 units, which lies on the curve and shows only about 167 m. The inverse
  // therefore has to answer with a height just above 100 units for the whole gap.
  for (const float meter : {300.5f, 350.0f, 390.0f}) {
    const float unit = config->FromMeterToUnit(meter);
    EXPECT_GT(unit, 100.0f) << meter << " m";
    EXPECT_LT(unit, 100.001f) << meter << " m";
    EXPECT_GE(config->FromUnitToMeter(unit), meter) << "the returned height shows at least " << meter;
  }
}

TEST(GameConfigTest, RoundTripBeyondTheCurveOnACurvedConfiguration) {
  GameConfig config;
  config.m_UnitToMeterCurve =
      AnimationCurve({Keyframe(0, 0, 2.5f, 2.5f), Keyframe(30, 100, 4.7f, 4.7f), Keyframe(60, 260, 5.7f, 5.7f)});
  config.Initialize();
  // Past the last key only its value, 260 m, matters and not the bends before it: 200 units give
  // 260 + 0.9·200 = 440 m, and the inverse has to return 200. The tolerance grows with the height
  // because float precision is relative.
  for (const float unit : {61.0f, 75.5f, 200.0f, 4000.0f}) {
    const float meter = config.FromUnitToMeter(unit);
    EXPECT_NEAR(config.FromMeterToUnit(meter), unit, unit * 1e-6f) << unit << " units";
  }
}

TEST(GameConfigTest, InverseCurveMirrorsKeysAndSwapsTangentsOfFallingKeys) {
  GameConfig config;
  // Mirroring swaps time and value, so (10, 50) becomes (50, 10). The first key's tangents 2 and 4
  // become 0.5 and 0.25. The second key's -1 and 0.5 become -1 and 2 and then change places,
  // giving 2 in and -1 out. All these reciprocals are exact in binary, so the keys can be compared
  // with EXPECT_EQ.
  config.m_UnitToMeterCurve = AnimationCurve({Keyframe(0, 0, 2, 4), Keyframe(10, 50, -1, 0.5f)});
  config.GenerateInverseCurve();
  const auto& keys = config.m_MeterToUnitCurve.keys();
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0], Keyframe(0, 0, 0.5f, 0.25f)) << "rising key: reciprocals in place";
  EXPECT_EQ(keys[1], Keyframe(50, 10, 2.0f, -1.0f)) << "falling in-tangent: reciprocals swapped";
  EXPECT_FLOAT_EQ(config.GetMaxHeightPos(), 10.0f) << "the units at which the curve ends";
}

TEST(GameConfigTest, NormalisedHeightIsClampedToTheCurvesEnds) {
  GameConfig config;
  // The curve starts at 20 m so that a fraction of the range differs from a fraction of the top:
  // 0.5 gives 20 + 0.5·280 = 160, not 150. Fractions below 0 or above 1 give the end values.
  config.m_UnitToMeterCurve = AnimationCurve({Keyframe(0, 20, 1, 1), Keyframe(100, 300, 1, 1)});
  struct Case {
    float resolution;
    float meters;
  };
  for (const Case c : {Case{-0.5f, 20}, Case{0, 20}, Case{0.5f, 160}, Case{1, 300}, Case{2, 300}}) {
    EXPECT_FLOAT_EQ(config.GetHeightWithNormalizedValue(c.resolution), c.meters)
        << "fraction " << c.resolution;
  }
}

TEST(GameConfigTest, CurveThatCannotBeInvertedIsReplacedAndReported) {
  GameConfig config;
  // Metres fall from 10 to 5 as units rise, so the curve cannot serve as a growing height.
  config.m_UnitToMeterCurve = AnimationCurve({Keyframe(0, 10), Keyframe(10, 5)});
  platform::LogCapture log;
  // OnValidate reports the bad curve by its field name. The conversions are checked after
  // Initialize, in both directions, so the replacement has to come with a matching inverse.
  config.OnValidate();
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "m_UnitToMeterCurve"));
  config.Initialize();
  EXPECT_FLOAT_EQ(config.FromUnitToMeter(40), 40) << "the fallback is a 1:1 line";
  EXPECT_FLOAT_EQ(config.FromMeterToUnit(40), 40);
}

TEST(GameConfigTest, MetresBeforeInitializeStillConvertAndWarn) {
  GameConfig config;
  config.m_UnitToMeterCurve = AnimationCurve({Keyframe(0, 0, 3, 3), Keyframe(100, 300, 3, 3)});
  platform::LogCapture log;
  // Initialize is left out on purpose. The answer still has to be right, 150 / 3 = 50 units, and
  // the warning tells the caller about the missing step.
  EXPECT_NEAR(config.FromMeterToUnit(150), 50, 1e-3f);
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "before Initialize"));
}

// --- Ending layers ------------------------------------------------------------------------

class EndingLayerTest : public CoreFixture {
 protected:
  // Each object gets its own name, which is how the draws are told apart below.
  static TemplateAsset Sky(const char* name) {
    return TemplateAsset(platform::SceneObject::CreateTemplate(name));
  }
};

TEST_F(EndingLayerTest, EveryObjectIsDrawnOnceBeforeAnyRepeats) {
  EndingLayer layer;
  layer.skyObjects = {Sky("A"), Sky("B"), Sky("C")};
  layer.Initialize();
  // The layer is not initialised again between seeds or rounds, so the bag must refill itself.
  // Each round draws exactly as many objects as the layer holds, which keeps the rounds aligned
  // with the refills. If the inner loop drew another number, a round could span two bags and
  // rightly hold a repeat.
  for (int seed = 0; seed < 5; ++seed) {
    platform::Random::InitState(seed);
    for (int round = 0; round < 3; ++round) {
      std::set<std::string> drawn;
      for (int i = 0; i < 3; ++i) {
        const auto object = layer.GetRandomAvailableSkyObject();
        ASSERT_NE(object, nullptr);
        // A set drops repeated names, so a size of 3 after three draws means that none came twice.
        drawn.insert(object->GetName());
      }
      EXPECT_EQ(drawn.size(), 3u) << "seed " << seed << " round " << round
                                  << ": each band object once per three draws";
    }
  }
}

TEST_F(EndingLayerTest, EmptyBandIsAnErrorAnsweredWithNothing) {
  EndingLayer layer;
  layer.name = "Space";
  layer.Initialize();
  platform::LogCapture log;
  // Both ways of drawing are tried, and each must log one error of its own, which gives the count
  // of 2.
  EXPECT_EQ(layer.GetRandomAvailableSkyObject(), nullptr);
  EXPECT_EQ(layer.GetRandomSkyObject(), nullptr);
  EXPECT_EQ(log.Count(platform::LogLevel::ERROR), 2);
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "'Space'"));
}

// --- Authored configurations --------------------------------------------------------------

class AuthoredConfigTest : public CoreFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(AuthoredConfigTest, LoadsCleanAndIsConsistent) {
  // Covers both the load and Initialize, so a complaint from either one fails the test.
  platform::LogCapture log;
  const auto config = platform::Resources::Load<GameConfig>(GetParam());
  ASSERT_NE(config, nullptr);
  // Has to come before the conversions below, which need the inverse curve.
  config->Initialize();
  EXPECT_EQ(log.Count(platform::LogLevel::WARNING), 0) << "authored content loads without warnings";
  EXPECT_EQ(log.Count(platform::LogLevel::ERROR), 0);

  ASSERT_NE(config->CurrentSkyZoningConfig(), nullptr);
  EXPECT_GE(config->CurrentSkyZoningConfig()->m_Colors.size(), 2u) << "a sky gradient";
  ASSERT_FALSE(config->Landmarks().empty());
  ASSERT_FALSE(config->EndingLayers().empty());

  // Increasing at every step, so the displayed height never goes down while the tower grows.
  float previous = config->FromUnitToMeter(0);
  // The limit is in units and lies half as far again beyond the curve's end, so the walk crosses
  // from the curve to the outer rule. The comparison is strict: a flat stretch fails as well as a
  // falling one.
  for (float unit = 0.5f; unit <= config->GetMaxHeightPos() * 1.5f; unit += 0.5f) {
    const float meter = config->FromUnitToMeter(unit);
    EXPECT_GT(meter, previous) << "at " << unit << " units";
    previous = meter;
  }
  for (const Landmark& landmark : config->Landmarks()) {
    // A landmark holds its height twice, in metres and in units. The two must agree through the
    // current curve to within 0.05 units, so a change to the curve or to one of the heights can
    // break this.
    EXPECT_NEAR(landmark.UnitHeight, config->FromMeterToUnit(landmark.Height), 0.05f)
        << landmark.ID << ": its unit height is where its metres are shown";
  }
  for (const EndingLayer& layer : config->EndingLayers()) {
    // Each band also holds its limits twice, as a fraction of the curve's height range and in
    // metres. The metres must match the fraction to within 0.01 m.
    EXPECT_NEAR(layer.minHeightMeter, config->GetHeightWithNormalizedValue(layer.minHeightResolution), 0.01f)
        << layer.name;
    EXPECT_NEAR(layer.maxHeightMeter, config->GetHeightWithNormalizedValue(layer.maxHeightResolution), 0.01f)
        << layer.name;
    EXPECT_FALSE(layer.skyObjects.empty()) << layer.name;
  }
}

INSTANTIATE_TEST_SUITE_P(BothConfigurations, AuthoredConfigTest,
                         ::testing::Values("GameConfigs/ControlGameConfig",
                                           "GameConfigs/ABEndingGameConfig"));

}  // namespace
}  // namespace coretest
