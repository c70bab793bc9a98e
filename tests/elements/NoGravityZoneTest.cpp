/// @file The no-gravity zone: which nodes it takes while on, and the physics they leave with.
#include "structure/StructureFixture.h"

#include "elements/NoGravityZoneController.h"
#include "platform/physics/PhysicsTypes.h"

#include <gtest/gtest.h>

namespace structuretest {
namespace {

class NoGravityZoneTest : public StructureFixture {
 protected:
  void SetUp() override {
    StructureFixture::SetUp();
    platform::RegisterPhysicsTypes();
  }

  /// A zone of radius 6 at the origin whose scans find nothing, so only validations bring
  /// nodes in.
  static NoGravityZoneController& Zone() {
    auto* zone = platform::SceneManager::CreateObject("Zone")->AddComponent<NoGravityZoneController>();
    zone->m_AffectedElementsLayerMask = platform::LayerMask::Nothing();
    return *zone;
  }

  static Ball& Validated(BallManager& manager, float x, float y) {
    Ball& ball = Placed(manager, x, y);
    BallManager::OnBallValidated().Invoke(ball, true);
    return ball;
  }
};

// Off, it hears no validation; on, it takes the nodes validated inside its circle only; off and
// on again, it hears them again.
TEST_F(NoGravityZoneTest, OnlyASwitchedOnZoneTakesTheNodesValidatedInside) {
  BallManager& manager = Manager();
  NoGravityZoneController& zone = Zone();
  EXPECT_FALSE(zone.Affects(Validated(manager, 1.0f, 0.0f))) << "a zone not yet on";
  zone.ActivateZone(true);
  Ball& inside = Validated(manager, 1.0f, 1.0f);
  EXPECT_TRUE(zone.Affects(inside));
  EXPECT_FLOAT_EQ(inside.RB()->gravityScale(), zone.m_ZoneGravity);
  EXPECT_FLOAT_EQ(inside.RB()->drag(), NoGravityZoneController::c_ZoneDrag);
  EXPECT_FALSE(zone.Affects(Validated(manager, 10.0f, 0.0f))) << "outside the circle";
  zone.ActivateZone(false);
  EXPECT_FALSE(zone.Affects(Validated(manager, -1.0f, 0.0f))) << "switched off";
  zone.ActivateZone(true);
  EXPECT_TRUE(zone.Affects(Validated(manager, -1.0f, 1.0f))) << "switched on again";
  EXPECT_EQ(zone.AffectedCount(), 2);
}

// A node carried out of the circle gets the ordinary physics back at the next scan.
TEST_F(NoGravityZoneTest, ANodeOutOfTheCircleLeavesWithTheOrdinaryPhysics) {
  BallManager& manager = Manager();
  NoGravityZoneController& zone = Zone();
  zone.ActivateZone(true);
  Ball& ball = Validated(manager, 0.0f, 1.0f);
  ASSERT_TRUE(zone.Affects(ball));
  ball.RB()->SetConstraints(platform::RigidbodyConstraints2D::FREEZE_ALL);
  ball.RB()->SetPosition({20.0f, 1.0f});
  ball.transform().SetPosition({20.0f, 1.0f, 0.0f});
  RunSeconds(2.0f * zone.m_ScanDelay);
  EXPECT_FALSE(zone.Affects(ball));
  EXPECT_FLOAT_EQ(ball.RB()->gravityScale(), 1.0f);
  EXPECT_FLOAT_EQ(ball.RB()->drag(), 0.0f);
}

}  // namespace
}  // namespace structuretest
