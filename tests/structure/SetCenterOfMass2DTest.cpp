/// @file An authored centre of mass: set at creation, used by the physics, kept across changes.
#include "StructureFixture.h"

#include "platform/physics/joints/HingeJoint2D.h"
#include "platform/scene/Instantiate.h"
#include "structure/physics/SetCenterOfMass2D.h"

#include <gtest/gtest.h>

#include <ostream>

namespace structuretest {
namespace {

struct CenterCase {
  const char* name;
  bool componentBeforeBody;
  glm::vec2 center;
  /// Where the bar settles, hung from a pin at its middle.
  float restingAngle;
};

void PrintTo(const CenterCase& param, std::ostream* os) {
  *os << param.name;
}

class SetCenterOfMass2DTest : public StructureFixture,
                              public ::testing::WithParamInterface<CenterCase> {
 protected:
  /// A bar 2 long pinned to the world at its middle, with an authored centre of mass.
  static std::shared_ptr<platform::SceneObject> PinnedBar(const CenterCase& param) {
    auto bar = platform::SceneObject::CreateTemplate("Bar");
    auto addCenter = [&] { bar->AddComponent<SetCenterOfMass2D>()->m_CenterOfMass = param.center; };
    if (param.componentBeforeBody) addCenter();
    bar->AddComponent<platform::RigidBody2D>()->SetAngularDrag(10.0f);
    if (!param.componentBeforeBody) addCenter();
    bar->AddComponent<platform::BoxCollider2D>()->SetSize({2.0f, 0.2f});
    bar->AddComponent<platform::HingeJoint2D>();
    return bar;
  }
};

TEST_P(SetCenterOfMass2DTest, TheBodySwingsAboutTheAuthoredCentre) {
  const CenterCase& param = GetParam();
  const auto original = PinnedBar(param);
  platform::SceneObject* bar = platform::Instantiate(*original, glm::vec3(0.0f, 3.0f, 0.0f),
                                                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  auto* body = bar->GetComponent<platform::RigidBody2D>();
  EXPECT_EQ(bar->GetComponent<SetCenterOfMass2D>()->m_RB.Get(), body);
  EXPECT_FLOAT_EQ(body->centerOfMass().x, param.center.x);
  EXPECT_FLOAT_EQ(body->centerOfMass().y, param.center.y);

  RunSeconds(8.0f);
  EXPECT_NEAR(body->rotation(), param.restingAngle, 2.0f);
  EXPECT_NEAR(body->position().y, 3.0f, 0.01f) << "the pin holds";
  // A later collider change keeps the authored centre.
  bar->GetComponent<platform::BoxCollider2D>()->SetSize({3.0f, 0.2f});
  EXPECT_FLOAT_EQ(body->centerOfMass().x, param.center.x);
}

INSTANTIATE_TEST_SUITE_P(
    Centres, SetCenterOfMass2DTest,
    ::testing::Values(
        // At the pin: nothing turns the bar.
        CenterCase{"AtThePin", false, {0.0f, 0.0f}, 0.0f},
        // Towards the right end: the bar swings down until that end hangs below the pin.
        CenterCase{"RightEnd", false, {0.8f, 0.0f}, -90.0f},
        // Set before the body woke up: the body still takes it.
        CenterCase{"BeforeTheBody", true, {-0.8f, 0.0f}, 90.0f}),
    [](const ::testing::TestParamInfo<CenterCase>& info) { return info.param.name; });

class SetCenterOfMass2DWithoutBodyTest : public StructureFixture {};

TEST_F(SetCenterOfMass2DWithoutBodyTest, AnObjectWithoutABodyIsReported) {
  platform::LogCapture log;
  platform::SceneObject* object = platform::SceneManager::CreateObject("Weight");
  const SetCenterOfMass2D* center = object->AddComponent<SetCenterOfMass2D>();
  EXPECT_FALSE(center->m_RB);
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "has no body"));
}

}  // namespace
}  // namespace structuretest
