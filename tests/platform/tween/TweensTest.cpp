/// @file Tween factories: vector and colour values, plain values, shortcuts by duck type.
#include "platform/tween/Tweens.h"

#include "SceneTweenFixture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Destroy.h"
#include "platform/tween/shortcuts/TargetTweens.h"
#include "platform/tween/shortcuts/TransformTweens.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

/// Stands in for canvas groups, sprite renderers and cameras.
class Tintable : public Component {
 public:
  float GetAlpha() const { return m_Alpha; }
  void SetAlpha(float alpha) { m_Alpha = alpha; }
  Color GetColor() const { return m_Color; }
  void SetColor(Color color) { m_Color = color; }
  float GetOrthographicSize() const { return m_Size; }
  void SetOrthographicSize(float size) { m_Size = size; }

  float m_Alpha = 1.0f;
  Color m_Color = Color::White();
  float m_Size = 5.0f;
};

// Checked at compile time, so changing a getter or setter of Tintable breaks the build here, with
// the missing capability named, before the shortcuts below are ever instantiated.
static_assert(HasAlpha<Tintable> && HasColor<Tintable> && HasOrthographicSize<Tintable>);
static_assert(!HasAlpha<Transform> && !HasColor<Transform>, "a transform has neither");

class TweensTest : public SceneTweenFixture {};

TEST_F(TweensTest, VectorAndColourValuesBlendPerComponent) {
  glm::vec2 v2(0.0f);
  glm::vec3 v3(1.0f);
  Color color = Color::Black();
  // The lambdas capture the locals by reference, so the values have to outlive every frame in
  // which the tween runs. The getter supplies the start and the setter receives each blend.
  Tweens::To([&] { return v2; }, [&](glm::vec2 v) { v2 = v; }, glm::vec2(4, -2), 1.0f)
      .SetEase(Ease::LINEAR);
  Tweens::To([&] { return v3; }, [&](glm::vec3 v) { v3 = v; }, glm::vec3(3, 1, -1), 1.0f)
      .SetEase(Ease::LINEAR);
  // Alpha blends like the other channels: black starts at alpha 1 and the target has 0, so half
  // way gives 0.5.
  Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color(1, 0.5f, 0, 0), 1.0f)
      .SetEase(Ease::LINEAR);
  Frame(0.5f);
  EXPECT_EQ(v2, glm::vec2(2, -1));
  EXPECT_EQ(v3, glm::vec3(2, 1, 0));
  EXPECT_EQ(color, Color(0.5f, 0.25f, 0, 0.5f));
  Frame(0.5f);
  EXPECT_EQ(color, Color(1, 0.5f, 0, 0)) << "a finished tween lands exactly on its end";
}

TEST_F(TweensTest, IncrementalVectorLoopsAddTheWholeChangeEachTime) {
  glm::vec3 v(0.0f);
  Tweens::To([&] { return v; }, [&](glm::vec3 x) { v = x; }, glm::vec3(1, 2, 0), 1.0f)
      .SetEase(Ease::LINEAR)
      .SetLoops(3, LoopType::INCREMENTAL);
  // Five half-second frames make 2.5 s, or two and a half loops. Each loop adds the whole change
  // of (1, 2, 0), which gives 2.5 * (1, 2, 0) = (2.5, 5, 0).
  Frames(5, 0.5f);
  EXPECT_EQ(v, glm::vec3(2.5f, 5.0f, 0.0f));
}

TEST_F(TweensTest, ValueHandsOutEachStepFromAFixedStart) {
  std::vector<float> seen;
  Tweens::Value(10.0f, 20.0f, 1.0f, [&](float v) { seen.push_back(v); }).SetEase(Ease::LINEAR);
  Frames(4, 0.25f);
  // The first value seen belongs to the first frame: 10 + 10 * 0.25 = 12.5. The start value 10
  // itself is not handed out.
  EXPECT_EQ(seen, (std::vector<float>{12.5f, 15.0f, 17.5f, 20.0f}));
  EXPECT_FALSE(Tweens::Value(0, 1, 1, nullptr).IsActive()) << "no callback, no tween";
}

TEST_F(TweensTest, FadeColourAndCameraSizeTweenAnyTargetOfferingThem) {
  SceneObject* object = CreateObject("Tinted");
  Tintable* target = object->AddComponent<Tintable>();
  Tweens::DOFade(*target, 0.0f, 1.0f).SetEase(Ease::LINEAR);
  Tweens::DOColor(*target, Color::Red(), 1.0f).SetEase(Ease::LINEAR);
  Tweens::DOOrthoSize(*target, 7.0f, 1.0f).SetEase(Ease::LINEAR);
  SceneFrame(0.5f);
  EXPECT_FLOAT_EQ(target->m_Alpha, 0.5f);
  // From white to red only green and blue move, 1 to 0, so both stand at 0.5. The fade runs on
  // m_Alpha and leaves this colour's alpha at 1.
  EXPECT_EQ(target->m_Color, Color(1.0f, 0.5f, 0.5f, 1.0f));
  EXPECT_FLOAT_EQ(target->m_Size, 6.0f);
  // All three tweens are half way through their second and therefore still counted.
  EXPECT_EQ(Tweens::Kill(*target), 3) << "shortcuts are tagged with their target's id";
}

TEST_F(TweensTest, ATargetShortcutDiesSilentlyWithItsComponent) {
  SceneObject* object = CreateObject("Tinted");
  Tintable* target = object->AddComponent<Tintable>();
  int callbacks = 0;
  // Both callbacks raise the same counter, so a final 0 rules out a kill notice as well as a
  // completion.
  Tweens::DOFade(*target, 0.0f, 1.0f).OnKill([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
  SceneFrame(0.25f);
  Destroy(*target);
  // One more second carries the clock to 1.25 s, past the fade's end, so a surviving tween would
  // have completed by now.
  SceneFrames(4, 0.25f);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(TweenManager::Main().ActiveCount(), 0);
  EXPECT_EQ(object->GetComponent<Tintable>(), nullptr);
}

}  // namespace
}  // namespace platform
