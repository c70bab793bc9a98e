/// @file What carries the tower: balloons tied to nodes or dispensers, and the swinging hook
/// that holds a node until it burns or is removed.
#include "structure/PlacementFixture.h"

#include "elements/ElementsTypes.h"
#include "elements/hazards/Balloon.h"
#include "elements/mechanisms/SwingingHook.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/joints/DistanceJoint2D.h"
#include "platform/scene/Destroy.h"

#include <gtest/gtest.h>

namespace structuretest {
namespace {

// Exercises the balloon and the swinging hook on real nodes in stepped physics. The builders
// assemble each object inactive and activate it once its fields are filled in, so activation sees
// the finished set-up. The tests then attach a balloon or drop a node within the hook's reach, run
// some steps and read the state back. Objects destroyed at the end of a loop pass leave the same
// spot free for the next one.
class CarriersTest : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    platform::RegisterPhysicsTypes();
    RegisterElementsTypes();
  }

  // Both pairs run from low to high: minMaxLift.x belongs to minMaxHeight.x and minMaxLift.y to
  // minMaxHeight.y. The body has no gravity, so its own weight does not blur the lift.
  Balloon& MakeBalloon(glm::vec2 minMaxHeight, glm::vec2 minMaxLift) {
    platform::SceneObject* object = platform::SceneManager::CreateObject("Balloon");
    object->SetActive(false);
    object->AddComponent<platform::RigidBody2D>()->SetGravityScale(0.0f);
    object->AddComponent<platform::CircleCollider2D>()->SetRadius(0.3f);
    auto* balloon = object->AddComponent<Balloon>();
    balloon->m_MinMaxHeight = minMaxHeight;
    balloon->m_MinMaxLift = minMaxLift;
    object->SetActive(true);
    return *balloon;
  }

  /// A hook hanging from a fixed anchor by one chain joint, catching on the nodes' layer.
  SwingingHook& Hook(glm::vec2 at, int nodeLayer) {
    platform::SceneObject* object = platform::SceneManager::CreateObject("Hook");
    object->SetActive(false);
    object->transform().SetPosition(glm::vec3(at, 0.0f));
    object->SetLayer(11);
    auto* body = object->AddComponent<platform::RigidBody2D>();
    body->SetGravityScale(0.0f);
    auto* area = object->AddComponent<platform::CircleCollider2D>();
    // The trigger that senses nodes reaches 0.6, well past the solid 0.2 box, so a node can be
    // caught before it rests on the hook.
    area->SetRadius(0.6f);
    area->SetTrigger(true);
    auto* solid = object->AddComponent<platform::BoxCollider2D>();
    solid->SetSize({0.2f, 0.2f});
    auto* chain = object->AddComponent<platform::DistanceJoint2D>();
    chain->SetAutoConfigureConnectedAnchor(false);
    // The anchor is as far above the hook as the chain is long, so the chain starts at rest: a
    // hook at y -1.6 hangs from y 0.4.
    chain->SetConnectedAnchor(at + glm::vec2(0.0f, 2.0f));
    chain->SetDistance(2.0f);
    auto* hold = object->AddComponent<platform::DistanceJoint2D>();
    auto* hook = object->AddComponent<SwingingHook>();
    hook->m_Collider = area;
    hook->m_NodesLayer = platform::LayerMask::Of(nodeLayer);
    hook->m_Joint = hold;
    hook->m_Coll = solid;
    hook->m_IntermediateJoints = {platform::Ref<platform::DistanceJoint2D>(chain)};
    object->SetActive(true);
    return *hook;
  }
};

TEST_F(CarriersTest, TheLiftFollowsTheHeightAndEqualHeightsGiveTheLowLift) {
  struct Case {
    glm::vec2 heights;
    float y;
    float lift;
  };
  // Between the heights the lift is interpolated: y 5 in 0..10 is half way from 2 to 1, so 1.5.
  // Outside them it stays at the nearer end. Equal heights leave no span to divide by.
  const Case cases[] = {
      {{0, 10}, -5, 2.0f}, {{0, 10}, 0, 2.0f}, {{0, 10}, 5, 1.5f}, {{0, 10}, 20, 1.0f},
      {{4, 4}, -3, 2.0f},  {{4, 4}, 4, 2.0f},  {{4, 4}, 30, 2.0f},  // equal: always the low lift
  };
  for (const Case& c : cases) {
    Balloon& balloon = MakeBalloon(c.heights, {2.0f, 1.0f});
    EXPECT_FLOAT_EQ(balloon.LiftAt(c.y), c.lift) << "heights " << c.heights.x << ".." << c.heights.y << " at " << c.y;
    platform::Destroy(balloon.gameObject());
  }
}

TEST_F(CarriersTest, ATiedBalloonLiftsItsNodeAndGoesWhenTheNodeGoesWithoutACancel) {
  BallManager& manager = Floating();
  Ball& node = Placed(manager, 0.0f, 0.0f);
  // The manager's nodes float, so this one gets its weight back; without it, staying up would
  // prove nothing about the lift.
  node.RB()->SetGravityScale(1.0f);
  Balloon& balloon = MakeBalloon({0, 10}, {3.0f, 3.0f});
  balloon.AttachToBall(node);
  EXPECT_NEAR(balloon.transform().position().y, 1.0f, 1e-4f) << "placed a unit above its node";
  // A weak reference, because the plain one may not be used once the balloon is destroyed.
  const platform::Ref<Balloon> kept(balloon);
  RunSeconds(1.0f);
  EXPECT_GT(node.transform().position().y, -0.5f) << "held up against its weight";
  platform::Destroy(node.gameObject());  // blasted away: no CancelBall
  Steps(2);
  EXPECT_FALSE(kept) << "the balloon went with its node";
}

TEST_F(CarriersTest, AHookHoldsANodeLetsGoWhenItBurnsOrIsRemovedAndCatchesAgain) {
  BallManager& manager = Floating();
  // The base is 1.5 below the place where the nodes are dropped, which gives them something to
  // link to.
  Base(manager, 0.0f, -3.0f);
  struct Case {
    const char* how;
    bool burn;
  };
  for (const Case c : {Case{"burnt", true}, Case{"removed without burning", false}}) {
    SCOPED_TRACE(c.how);
    SwingingHook& hook = Hook({0.0f, -1.6f}, 0);
    Ball& node = *manager.GetBall(Drop(manager, 0.0f, -1.5f));
    ASSERT_TRUE(node.m_IsLinked);
    int removed = 0;
    const platform::SignalToken token = hook.OnRemoveEffect.Subscribe([&] { ++removed; });
    Steps(2);
    ASSERT_TRUE(hook.IsHolding());
    EXPECT_EQ(hook.HeldBall(), &node);
    EXPECT_FALSE(hook.enabled()) << "a holding hook catches nothing else";
    EXPECT_TRUE(hook.m_Joint->enabled());
    EXPECT_FALSE(hook.m_Coll->enabled());
    EXPECT_EQ(node.CurrentSprite(), c_FrozenSprite) << "it only looks frozen";
    EXPECT_FALSE(node.IsFrozen());
    if (c.burn) {
      // The 0.5 s run outlasts the 0.2 given here, so the node has burnt by the checks.
      node.SetOnFire(0.2f, 0);
      RunSeconds(0.5f);
    } else {
      platform::Destroy(node.gameObject());
      Steps(1);
    }
    EXPECT_FALSE(hook.IsHolding());
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(hook.enabled()) << "catching again";
    EXPECT_TRUE(hook.m_Coll->enabled());
    EXPECT_FALSE(hook.m_Joint->enabled());
    // Dropped at the first node's place, so a hook that had stayed disabled would miss it.
    Ball& next = *manager.GetBall(Drop(manager, 0.0f, -1.5f));
    Steps(2);
    EXPECT_EQ(hook.HeldBall(), &next) << "the next node is caught";
    platform::Destroy(next.gameObject());
    platform::Destroy(hook.gameObject());
    Steps(1);
  }
}

}  // namespace
}  // namespace structuretest
