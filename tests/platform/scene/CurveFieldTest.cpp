/*
 * Checks that animation curves and floating-point numbers survive being written to JSON and read
 * back through their FieldTraits. FromJson returns false and fills an error string when it refuses
 * its input, and the tests look at both. Infinity is the recurring hard case: JSON numbers cannot
 * express it, so it travels as text.
 */
#include "platform/scene/CurveField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform {
namespace {

using Traits = FieldTraits<AnimationCurve>;

TEST(CurveFieldTest, RoundTripKeepsStepsAndWrapModes) {
  // The fourth number of a key is its out tangent. With it infinite the curve is a step: it holds
  // 0 until the key at time 1, where it becomes 5.
  AnimationCurve curve({{0.0f, 0.0f, 0.0f, std::numeric_limits<float>::infinity()}, {1.0f, 5.0f, 2.0f, 0.0f}});
  curve.SetPostWrapMode(CurveWrap::PING_PONG);
  const FieldContext ctx{};
  const nlohmann::json json = Traits::ToJson(curve, ctx);
  EXPECT_EQ(json["keys"][0][3], "Infinity") << "JSON has no infinite numbers";

  AnimationCurve read;
  std::string error;
  ASSERT_TRUE(Traits::FromJson(json, read, ctx, error)) << error;
  ASSERT_EQ(read.keys().size(), 2u);
  EXPECT_TRUE(std::isinf(read.keys()[0].outTangent));
  EXPECT_EQ(read.postWrapMode(), CurveWrap::PING_PONG);
  EXPECT_FLOAT_EQ(read.Evaluate(0.5f), 0.0f) << "an infinite tangent holds the left value";
}

TEST(CurveFieldTest, ReadsBareKeyListsAndRefusesMalformedCurves) {
  const FieldContext ctx{};
  AnimationCurve curve;
  std::string error;
  ASSERT_TRUE(Traits::FromJson(nlohmann::json::parse("[[0, 1], [2, 3]]"), curve, ctx, error)) << error;
  EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 3.0f);

  // Each text breaks one rule: no list or object at the top, a key with a single number, text
  // where a tangent belongs, an unknown member, an unknown wrap mode.
  const char* bad[] = {R"("curve")", R"([[0]])", R"([[0, 1, "up"]])", R"({"keys": [], "extra": 1})",
                       R"({"keys": [[0, 1]], "preWrapMode": "SIDEWAYS"})"};
  for (const char* text : bad) {
    AnimationCurve untouched({{0.0f, 7.0f, 0.0f, 0.0f}});
    std::string why;
    EXPECT_FALSE(Traits::FromJson(nlohmann::json::parse(text), untouched, ctx, why)) << text;
    EXPECT_FALSE(why.empty()) << "a refused curve says why: " << text;
  }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Unbreakable joints keep an infinite break force: it must survive a save and a load.
TEST(RealFieldTest, InfiniteNumbersRoundTripAsText) {
  const FieldContext ctx{};
  for (const float value : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 2.5f}) {
    const nlohmann::json json = FieldTraits<float>::ToJson(value, ctx);
    float read = 0.0f;
    std::string error;
    ASSERT_TRUE(FieldTraits<float>::FromJson(json, read, ctx, error)) << json.dump() << ": " << error;
    EXPECT_EQ(read, value) << json.dump();
    double wide = 0.0;
    ASSERT_TRUE(FieldTraits<double>::FromJson(FieldTraits<double>::ToJson(value, ctx), wide, ctx, error));
    // Every float widens to double without loss, so exact equality is the right check even for
    // 2.5.
    EXPECT_EQ(wide, static_cast<double>(value));
  }
  float untouched = 1.0f;
  std::string error;
  // Text is accepted for the infinities, but other words are refused, and the target keeps the
  // value it had.
  EXPECT_FALSE(FieldTraits<float>::FromJson("infinite", untouched, ctx, error));
  EXPECT_EQ(untouched, 1.0f);
}

}  // namespace
}  // namespace platform
