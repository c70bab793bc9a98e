/// @file Canvas groups: opacity multiplied down the tree, blocking, interaction, fades at time
/// scale 0.
#include "UIFixture.h"

#include "platform/log/Log.h"
#include "platform/tween/shortcuts/TargetTweens.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/events/UIRaycaster.h"
#include "platform/ui/tree/CanvasGroup.h"
#include "platform/ui/tree/CanvasWalk.h"

#include <map>

namespace platform::ui::testing {
namespace {

using CanvasGroupTest = UIFixture;

/// Each walked element's inherited alpha, by object name.
std::map<std::string, float> DrawnAlpha(const std::vector<UINode>& nodes) {
  // Names serve as keys, so elements must be named uniquely within a test: a later node would
  // overwrite an earlier one of the same name.
  std::map<std::string, float> alpha;
  for (const UINode& node : nodes) alpha[node.object->GetName()] = node.alpha;
  return alpha;
}

TEST_F(CanvasGroupTest, AlphaMultipliesDownTheTree) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* screen = MakeFill(*canvas, "Screen");
  screen->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  // Panel has no group of its own and should only pass on the 0.5 from Screen. Dimmed then halves
  // that, giving 0.25 for everything below it.
  RectTransform* panel = MakeFill(*screen, "Panel");
  RectTransform* dimmed = MakeFill(*panel, "Dimmed");
  dimmed->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  RectTransform* leaf = MakeFill(*dimmed, "Leaf");
  MakeFill(*canvas, "Beside");
  // This is the only image in the tree, so the first vertex of the draw list must belong to it.
  leaf->gameObject().AddComponent<Image>()->m_Color = Color(1, 1, 1, 0.8f);

  // The lookups use at(), which throws for an absent name, so an element left out of the walk
  // fails the test too.
  const auto alpha = DrawnAlpha(WalkCanvases());
  EXPECT_FLOAT_EQ(alpha.at("Canvas"), 1.0f);
  EXPECT_FLOAT_EQ(alpha.at("Screen"), 0.5f);
  EXPECT_FLOAT_EQ(alpha.at("Panel"), 0.5f) << "inherits the group above";
  EXPECT_FLOAT_EQ(alpha.at("Leaf"), 0.25f) << "two groups multiply";
  EXPECT_FLOAT_EQ(alpha.at("Beside"), 1.0f) << "a sibling subtree is not affected";

  // What reaches the draw list: the image's own alpha times the groups', premultiplied.
  const DrawList& list = m_Stage->BuildDrawList();
  ASSERT_FALSE(list.vertices.empty());
  // The image's 0.8 times the groups' 0.25 gives 0.2. White premultiplied by that is 0.2 in red as
  // well. The tolerance is one step of an 8-bit channel.
  EXPECT_NEAR(UnpackColor(list.vertices[0].color).a, 0.2f, 1.0f / 255.0f);
  EXPECT_NEAR(UnpackColor(list.vertices[0].color).r, 0.2f, 1.0f / 255.0f)
      << "colours are premultiplied";
}

TEST_F(CanvasGroupTest, InvisibleGroupsDrawNothingButStillBlock) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* modal = MakeFill(*canvas, "Modal");
  modal->gameObject().AddComponent<Image>();
  CanvasGroup* group = modal->gameObject().AddComponent<CanvasGroup>();
  // Alpha 0 removes the drawing only. Hit testing goes by m_BlocksRaycasts, so a modal that has
  // faded out keeps catching touches until that flag is cleared.
  group->SetAlpha(0.0f);
  EXPECT_TRUE(m_Stage->BuildDrawList().calls.empty()) << "nothing to draw at alpha 0";
  EXPECT_TRUE(UIRaycaster::Raycast({10, 10}).object) << "a transparent modal still catches touches";
  group->m_BlocksRaycasts = false;
  EXPECT_FALSE(UIRaycaster::Raycast({10, 10}).object) << "unless it stops blocking";
}

TEST_F(CanvasGroupTest, InteractionIsDecidedByEveryGroupAbove) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* outer = MakeFill(*canvas, "Outer");
  CanvasGroup* outerGroup = outer->gameObject().AddComponent<CanvasGroup>();
  RectTransform* inner = MakeFill(*outer, "Inner");
  // The inner group keeps its default and allows interaction throughout, which shows that it
  // cannot overrule a refusal from the group above.
  inner->gameObject().AddComponent<CanvasGroup>();
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(inner->gameObject()));
  outerGroup->m_Interactable = false;
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(inner->gameObject()));
  // m_Interactable stays false here. Only the component is switched off, and that is enough to
  // drop its vote.
  outerGroup->SetEnabled(false);
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(inner->gameObject())) << "a disabled group has no say";
}

TEST_F(CanvasGroupTest, AlphaIsClampedAndNaNIgnored) {
  Canvas* canvas = MakeCanvas("Canvas");
  CanvasGroup* group = canvas->gameObject().AddComponent<CanvasGroup>();
  group->SetAlpha(1.5f);
  EXPECT_EQ(group->GetAlpha(), 1.0f);
  group->SetAlpha(-1.0f);
  EXPECT_EQ(group->GetAlpha(), 0.0f);
  // A value between the limits makes it visible that NaN leaves the old alpha in place: a result
  // clamped to 0 or 1 would not equal 0.4.
  group->SetAlpha(0.4f);
  // Has to exist before the NaN call so that it sees the warning.
  LogCapture capture;
  group->SetAlpha(std::nanf(""));
  EXPECT_EQ(group->GetAlpha(), 0.4f);
  EXPECT_TRUE(capture.Contains(LogLevel::WARNING, "CanvasGroup on 'Canvas': alpha NaN ignored"));
}

TEST_F(CanvasGroupTest, UnscaledFadesRunWhileTheGameIsPaused) {
  Canvas* canvas = MakeCanvas("Canvas");
  CanvasGroup* group = canvas->gameObject().AddComponent<CanvasGroup>();
  Time::timeScale = 0.0f;
  // SetUnscaled is what lets the fade advance here, since at time scale 0 a tween on game time
  // would stay at its start.
  Tweens::DOFade(*group, 0.0f, 0.25f).SetEase(Ease::LINEAR).SetUnscaled();
  // Six frames of 0.025 s make 0.15 s, and 1 - 0.15 / 0.25 = 0.4.
  RunFrames(6, 0.025f);
  EXPECT_NEAR(group->GetAlpha(), 0.4f, 1e-4f) << "0.15 of 0.25 s";
  // Ten more frames bring the total to 0.4 s, well past the end, so the alpha must be exactly 0
  // and needs no tolerance.
  RunFrames(10, 0.025f);
  EXPECT_EQ(group->GetAlpha(), 0.0f);
}

}  // namespace
}  // namespace platform::ui::testing
