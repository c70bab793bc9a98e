/*
 * Checks the parts that only show something: the preview line between two transforms, the rope
 * line drawn through a list of points, and the auto-tap marker. Each test builds its object by
 * hand, wires the component's fields and then reads the result back from the line renderer,
 * transform or animator. Where start-up matters, the object is kept inactive until its fields are
 * set.
 */
#include "StructureFixture.h"

#include "platform/render/components/Animator.h"
#include "platform/scene/Destroy.h"
#include "structure/links/LinkPreview.h"
#include "structure/links/RopeVisual.h"
#include "structure/nodes/AutoTapFeedback.h"

namespace structuretest {
namespace {

class LinkVisualsTest : public StructureFixture {};

TEST_F(LinkVisualsTest, APreviewIsHiddenUntilDefinedBetweenTwoTransforms) {
  platform::SceneObject* object = platform::SceneManager::CreateObject("Preview");
  // Deactivated before the component is added, so that whatever it does on activation already
  // finds its line renderer. The order is add, wire, activate.
  object->SetActive(false);
  auto* preview = object->AddComponent<LinkPreview>();
  preview->m_LineRenderer = object->AddComponent<platform::LineRenderer>();
  object->SetActive(true);
  EXPECT_FALSE(preview->IsShown());
  platform::SceneObject* a = platform::SceneManager::CreateObject("A");
  platform::SceneObject* b = platform::SceneManager::CreateObject("B");
  a->transform().SetPosition({1.0f, 2.0f, 0.0f});
  b->transform().SetPosition({4.0f, 6.0f, 0.0f});
  preview->Define(a->transform(), b->transform());
  EXPECT_TRUE(preview->IsShown());
  EXPECT_EQ(preview->m_LineRenderer->positionCount(), 2);
  // Point 1 is the second transform given to Define, so this also pins the order of the ends.
  EXPECT_EQ(preview->m_LineRenderer->GetPosition(1), glm::vec3(4.0f, 6.0f, 0.0f));
  preview->Hide();
  EXPECT_FALSE(preview->IsShown());
}

TEST_F(LinkVisualsTest, ARopeVisualFollowsItsPointsAndKeepsTheLastSpotOfAGoneOne) {
  platform::SceneObject* object = platform::SceneManager::CreateObject("Rope");
  object->SetActive(false);
  auto* rope = object->AddComponent<RopeVisual>();
  rope->m_Line = object->AddComponent<platform::LineRenderer>();
  std::vector<platform::SceneObject*> points;
  for (int i = 0; i < 3; ++i) {
    points.push_back(platform::SceneManager::CreateObject("P" + std::to_string(i)));
    points.back()->transform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
    // The rope holds references to the transforms, not copies of their positions, which is what
    // lets it follow a point that moves later.
    rope->m_RopePoint.emplace_back(&points.back()->transform());
  }
  object->SetActive(true);
  // Read before any step has run, so the line must get its three points on activation.
  EXPECT_EQ(rope->m_Line->positionCount(), 3);
  points[1]->transform().SetPosition({1.0f, -1.0f, 0.0f});
  // Point 2 is destroyed while at (2, 0, 0). The line must keep three points and leave the last
  // one there, while point 1 moves to its new place in the same step.
  platform::Destroy(*points[2]);
  Steps(1);
  EXPECT_EQ(rope->m_Line->GetPosition(1), glm::vec3(1.0f, -1.0f, 0.0f));
  EXPECT_EQ(rope->m_Line->GetPosition(2), glm::vec3(2.0f, 0.0f, 0.0f));
}

TEST_F(LinkVisualsTest, TheAutoTapMarkerScalesShowsAndDrivesItsAnimatorIfAny) {
  platform::SceneObject* object = platform::SceneManager::CreateObject("AutoTap");
  object->SetActive(false);
  auto* marker = object->AddComponent<AutoTapFeedback>();
  platform::SceneObject* ring = object->CreateChild("Ring");
  marker->m_ScaleTr = &ring->transform();
  auto* animator = ring->AddComponent<platform::Animator>();
  object->SetActive(true);
  // The scale goes to the ring, the transform set in m_ScaleTr, equally on all three axes.
  marker->Show(2.5f);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(ring->transform().localScale(), glm::vec3(2.5f));
  marker->GetInRange(true);
  marker->Build();
  EXPECT_TRUE(animator->GetBool(AutoTapFeedback::c_InRange));
  EXPECT_TRUE(animator->ConsumeTrigger(AutoTapFeedback::c_Build));
  EXPECT_FALSE(animator->ConsumeTrigger(AutoTapFeedback::c_Build)) << "a trigger is taken once";
  marker->Hide();
  EXPECT_FALSE(object->activeSelf());

  platform::SceneObject* bare = platform::SceneManager::CreateObject("Bare");
  auto* plain = bare->AddComponent<AutoTapFeedback>();
  plain->GetInRange(true);  // no animator: skipped
  plain->Build();
  // Hidden first, because the object starts out active and the final check would otherwise pass
  // even if Show did nothing.
  plain->Hide();
  plain->Show(1.0f);  // no scale transform: only shown
  EXPECT_TRUE(bare->activeSelf());
}

}  // namespace
}  // namespace structuretest
