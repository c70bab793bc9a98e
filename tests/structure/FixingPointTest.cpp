/*
 * Checks how a dragged node behaves over two kinds of scene object: one that snaps it into place
 * and one that hands it accessories. The fixtures give each object a circle collider on one layer
 * and point the node manager's detection filter at that same layer. Tests then move a node with
 * `SetBallPosition`, where snapping and dispensing show, and end a drag with `ValidateBall`, which
 * fixes or cancels the node. The tests that loop over cases destroy their manager and objects at
 * the end of each pass, so that one case can't affect the next.
 */
#include "PlacementFixture.h"

#include "platform/scene/Destroy.h"
#include "structure/accessories/AccessoryDispenser.h"
#include "structure/accessories/NodeAccessory.h"
#include "structure/fixing/NodeFixingPoint.h"
#include "structure/fixing/PressableButton.h"

namespace structuretest {
namespace {

constexpr int c_FixingLayer = 10;

/// A button that counts its presses.
class CountingButton final : public platform::Component, public PressableButton {
 public:
  void Press() override {
    ++m_Presses;
    m_Pressed = true;
  }
  void Release() override { m_Pressed = false; }
  bool IsPressed() const override { return m_Pressed; }
  // `Release` leaves this count alone, so it holds the total since the button was made and a
  // repeated press shows up as 2.
  int m_Presses = 0;
  bool m_Pressed = false;
};

class FixingPointTest : public PlacementFixture {
 protected:
  // The filter is stored on the manager, so a looping test must come through here again after
  // destroying the previous manager.
  BallManager& FixingManager() {
    BallManager& manager = Floating();
    manager.m_FixedPointDetectionFilter = platform::LayerMask::Of(c_FixingLayer);
    return manager;
  }

  /// A fixing point at `at` that snaps 0.5 above itself, with its three looks and a button.
  NodeFixingPoint& Point(glm::vec3 at, bool freeze = true) {
    platform::SceneObject* object = platform::SceneManager::CreateObject("FixingPoint");
    object->SetLayer(c_FixingLayer);
    object->transform().SetPosition(at);
    auto* collider = object->AddComponent<platform::CircleCollider2D>();
    collider->SetRadius(0.3f);
    collider->SetTrigger(true);
    NodeFixingPoint* point = object->AddComponent<NodeFixingPoint>();
    point->m_Freeze = freeze;
    point->m_SnappingPoint = {0.0f, 0.5f};
    point->m_NormalState = object->CreateChild("Normal");
    point->m_HoveredState = object->CreateChild("Hovered");
    point->m_FixedState = object->CreateChild("Fixed");
    point->m_HoveredState->SetActive(false);
    point->m_FixedState->SetActive(false);
    // Each call replaces `m_Button`, so press counts refer to the button of the point built last
    // and start again from 0.
    m_Button = platform::SceneManager::CreateObject("Button")->AddComponent<CountingButton>();
    point->m_TriggeredButton = m_Button;
    Steps(1);
    return *point;
  }

  // The order is normal, hovered, fixed, so {false, true, false} means that the hovered look alone
  // is active.
  static std::vector<bool> Looks(const NodeFixingPoint& point) {
    return {point.m_NormalState->activeSelf(), point.m_HoveredState->activeSelf(),
            point.m_FixedState->activeSelf()};
  }

  CountingButton* m_Button = nullptr;
};

TEST_F(FixingPointTest, ADraggedNodeSnapsWithinRangeAndLeavesAgain) {
  BallManager& manager = FixingManager();
  Base(manager, 4.0f, 0.5f);
  NodeFixingPoint& point = Point({5.0f, 0.0f, 0.0f});
  const int index = manager.CreateBall({9.0f, 0.0f, 0.0f}, true);
  Ball& ball = *manager.GetBall(index);

  // 0.7 from the point's collider edge is within its 0.75 range: the node snaps.
  manager.SetBallPosition(index, {5.5f, 0.9f, 3.0f}, true, ECheckLinkType::NORMAL);
  // The node was put about 1.03 from the point's centre, sqrt(0.5² + 0.9²); less the 0.3 radius
  // that leaves about 0.73, just inside the range. It lands on the point's (5, 0) plus the
  // snapping offset (0, 0.5).
  EXPECT_EQ(ball.transform().position(), glm::vec3(5.0f, 0.5f, 3.0f)) << "x and y snap, z stays";
  EXPECT_EQ(manager.m_CurrentFixingPoint.Get(), &point);
  EXPECT_EQ(Looks(point), (std::vector<bool>{false, true, false})) << "hovered";
  EXPECT_EQ(ball.CurrentSprite(), c_FrozenSprite) << "the snapped look";

  // Far outside the range, so the node must follow the requested position again and the point must
  // drop its hovered look.
  manager.SetBallPosition(index, {8.0f, 3.0f, 0.0f}, true, ECheckLinkType::NORMAL);
  EXPECT_EQ(ball.transform().position(), glm::vec3(8.0f, 3.0f, 0.0f));
  EXPECT_EQ(manager.m_CurrentFixingPoint.Get(), nullptr);
  EXPECT_EQ(Looks(point), (std::vector<bool>{true, false, false})) << "normal again";
  EXPECT_EQ(ball.CurrentSprite(), c_NodeSprite);
}

TEST_F(FixingPointTest, AFixingPointFixesOneNodeAndPressesItsButton) {
  for (const bool freeze : {true, false}) {
    BallManager& manager = FixingManager();
    // The base stands at (4, 0.5), one unit from the snapped position, and gives the node
    // something to link to. Without a candidate the release would cancel the node instead of
    // fixing it.
    Base(manager, 4.0f, 0.5f);
    NodeFixingPoint& point = Point({5.0f, 0.0f, 0.0f}, freeze);
    // Fixing removes the `NodeFixingPoint` component, after which `point` must not be used. The
    // scene object outlives it, so the later checks go through this reference.
    const platform::Ref<platform::SceneObject> pointObject = &point.gameObject();
    const int index = manager.CreateBall({5.0f, 1.0f, 0.0f}, true);
    manager.SetBallPosition(index, {5.0f, 1.0f, 0.0f}, true, ECheckLinkType::NORMAL);
    manager.ValidateBall(index, true, false, ECheckLinkType::NORMAL, false);

    Ball& ball = *manager.GetBall(index);
    EXPECT_EQ(ball.transform().position(), glm::vec3(5.0f, 0.5f, 0.0f));
    EXPECT_EQ(ball.IsFrozen(), freeze) << "m_Freeze " << freeze;
    EXPECT_EQ(m_Button->m_Presses, 1) << "pressed either way";
    EXPECT_EQ(manager.m_CurrentFixingPoint.Get(), nullptr) << "forgotten once fixed";
    // The component's removal is checked only after a step has run.
    Steps(1);
    ASSERT_TRUE(pointObject) << "the point's object, collider and looks stay";
    EXPECT_EQ(pointObject->GetComponent<NodeFixingPoint>(), nullptr) << "it fixes once";
    // The look is found by its child name because the component that held `m_FixedState` is gone.
    EXPECT_TRUE(pointObject->transform().Find("Fixed")->gameObject().activeSelf());

    // The next node over the same point is not snapped.
    const int next = manager.CreateBall({5.0f, 1.0f, 0.0f}, true);
    // About 1.02 from the centre, so 0.72 from the collider edge: a working point would have
    // snapped this node to x = 5.
    manager.SetBallPosition(next, {5.2f, 1.0f, 0.0f}, true, ECheckLinkType::NORMAL);
    EXPECT_EQ(manager.GetBall(next)->transform().position(), glm::vec3(5.2f, 1.0f, 0.0f));
    manager.ValidateBall(next, true, false, ECheckLinkType::NORMAL, false);
    EXPECT_EQ(m_Button->m_Presses, 1);

    // The next pass builds its point at the same place, so this one's collider has to go first.
    platform::Destroy(*pointObject);
    DestroyManagerAndNodes(manager);
  }
}

// No base is placed here, so the node snaps but has nothing to link to. Validation then cancels
// it, and the point stays usable with its button unpressed.
TEST_F(FixingPointTest, ANodeReleasedOverAPointWithoutLinksIsNotFixed) {
  BallManager& manager = FixingManager();
  NodeFixingPoint& point = Point({5.0f, 0.0f, 0.0f});
  const int index = manager.CreateBall({5.0f, 1.0f, 0.0f}, true);
  manager.SetBallPosition(index, {5.0f, 1.0f, 0.0f}, true, ECheckLinkType::NORMAL);
  manager.ValidateBall(index, true, false, ECheckLinkType::NORMAL, false);
  EXPECT_EQ(manager.GetBall(index), nullptr) << "cancelled like any node without candidates";
  EXPECT_EQ(m_Button->m_Presses, 0);
  EXPECT_EQ(Looks(point), (std::vector<bool>{true, false, false})) << "left, not fixed";
}

class DispenserTest : public FixingPointTest {
 protected:
  // The dispenser is a child of "Level" so that its previews, which become its siblings, can be
  // destroyed together with it through `m_Level`. Prefab and quantity are set before the step, and
  // the tests read the previews right after it.
  AccessoryDispenser& Dispenser(glm::vec3 at, int maxQuantity) {
    platform::SceneObject* parent = platform::SceneManager::CreateObject("Level");
    platform::SceneObject* object =
        platform::SceneManager::CreateObject("Dispenser", &parent->transform());
    object->SetLayer(c_FixingLayer);
    object->transform().SetPosition(at);
    object->AddComponent<platform::CircleCollider2D>()->SetRadius(0.3f);
    auto* dispenser = object->AddComponent<AccessoryDispenser>();
    m_Accessory = platform::SceneObject::CreateTemplate("Balloon");
    m_Accessory->AddComponent<NodeAccessory>();
    dispenser->m_AccessoryPrefab = TemplateAsset(m_Accessory);
    dispenser->m_MaxQuantity = maxQuantity;
    m_Level = parent;
    Steps(1);
    return *dispenser;
  }

  std::shared_ptr<platform::SceneObject> m_Accessory;
  platform::SceneObject* m_Level = nullptr;
};

TEST_F(DispenserTest, ADispenserOfThreeGivesAllThreeToTheFirstNodeThenSwitchesOff) {
  BallManager& manager = FixingManager();
  AccessoryDispenser& dispenser = Dispenser({5.0f, 0.0f, 0.0f}, 3);
  ASSERT_EQ(dispenser.m_Previews.size(), 3u) << "its stock is shown";
  EXPECT_EQ(dispenser.m_Previews[0]->transform().parent(), &m_Level->transform())
      << "previews live beside the dispenser";

  const int first = manager.CreateBall({9.0f, 0.0f, 0.0f}, true);
  // The node was created 4 units away, so it is this move that brings it to the dispenser, 0.2
  // from the collider edge.
  manager.SetBallPosition(first, {5.0f, 0.5f, 0.0f}, true, ECheckLinkType::NORMAL);
  Ball& ball = *manager.GetBall(first);
  EXPECT_EQ(ball.transform().position(), glm::vec3(5.0f, 0.5f, 0.0f)) << "a dispenser is no snap";
  ASSERT_EQ(ball.m_Accessories.size(), 3u);
  for (const platform::Ref<NodeAccessory>& accessory : ball.m_Accessories) {
    EXPECT_EQ(accessory->AttachedBall(), &ball);
  }
  EXPECT_EQ(dispenser.DispensedAccessoryCount(), 3);
  EXPECT_TRUE(dispenser.m_Previews.empty()) << "a preview goes with each accessory";
  EXPECT_FALSE(dispenser.gameObject().activeSelf());

  // The first node moves off with its three accessories before the second one comes to the same
  // place.
  manager.SetBallPosition(first, {9.0f, 0.5f, 0.0f}, true, ECheckLinkType::NORMAL);
  const int second = manager.CreateBall({9.0f, 0.0f, 0.0f}, true);
  manager.SetBallPosition(second, {5.0f, 0.5f, 0.0f}, true, ECheckLinkType::NORMAL);
  EXPECT_TRUE(manager.GetBall(second)->m_Accessories.empty());
  dispenser.RequestAccessory(manager.GetBall(second));
  EXPECT_TRUE(manager.GetBall(second)->m_Accessories.empty()) << "it has given its three";

  // Switched back on, it shows a preview again for every accessory that was lost.
  dispenser.gameObject().SetActive(true);
  // Losing one accessory lowers the dispensed count from 3 to 2, which leaves 3 - 2 = 1 to preview
  // and to give.
  platform::Destroy(ball.m_Accessories[0]->gameObject());
  Steps(1);
  EXPECT_EQ(dispenser.DispensedAccessoryCount(), 2);
  EXPECT_EQ(dispenser.m_Previews.size(), 1u);
  dispenser.RequestAccessory(manager.GetBall(second));
  EXPECT_EQ(manager.GetBall(second)->m_Accessories.size(), 1u) << "the one left";
}

TEST_F(DispenserTest, RequestsFromPlacedOrGoneNodesAndUnlimitedDispensersGiveNothing) {
  struct Case {
    int maxQuantity;
    std::size_t previews;
    bool offAfterRequest;
  };
  // A limit of 0 shows no previews and -1 shows ten, yet both give nothing and end switched off.
  // With a limit of 2 the refused requests leave the dispenser on.
  for (const Case& c : std::vector<Case>{{0, 0u, true}, {-1, 10u, true}, {2, 2u, false}}) {
    BallManager& manager = FixingManager();
    AccessoryDispenser& dispenser = Dispenser({5.0f, 0.0f, 0.0f}, c.maxQuantity);
    EXPECT_EQ(dispenser.m_Previews.size(), c.previews) << "max " << c.maxQuantity;
    const int placed = Base(manager, 0.0f, 0.0f);
    Drop(manager, 1.5f, 0.0f);  // links the base
    dispenser.RequestAccessory(manager.GetBall(placed));
    dispenser.RequestAccessory(nullptr);
    EXPECT_EQ(dispenser.DispensedAccessoryCount(), 0) << "max " << c.maxQuantity;
    // A dragged node is a valid taker, so with a limit of 2 it would receive accessories and the
    // count would no longer be 0.
    if (c.maxQuantity <= 0) {
      const int dragged = manager.CreateBall({9.0f, 0.0f, 0.0f}, true);
      dispenser.RequestAccessory(manager.GetBall(dragged));
      EXPECT_EQ(dispenser.DispensedAccessoryCount(), 0);
    }
    EXPECT_EQ(!dispenser.gameObject().activeSelf(), c.offAfterRequest) << "max " << c.maxQuantity;
    platform::Destroy(*m_Level);
    DestroyManagerAndNodes(manager);
  }
}

}  // namespace
}  // namespace structuretest
