/*
 * Tests the physics world as a whole: that a simulation repeats bit for bit, that settings reach
 * the world corrected, that a template with a joint survives copying, and that world and
 * components can go in either order. The settings tests follow one path: FieldList::FromJson fills
 * a PhysicsSettings2D, OnValidate corrects it and logs, and ApplySettings hands it to m_World.
 * That order matters, because the checks on the world expect the corrected values. A LogCapture
 * has to exist before the calls whose lines it is asked about.
 */
#include "PhysicsFixture.h"
#include "support/ChildRun.h"

#include "platform/physics/PhysicsSettings2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/colliders/PolygonCollider2D.h"
#include "platform/physics/joints/DistanceJoint2D.h"
#include "platform/physics/joints/HingeJoint2D.h"
#include "platform/physics/joints/SpringJoint2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/TemplateJson.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform::testing {
namespace {

// Holds the scene shared by the hash tests and by the child process. Whatever is changed in
// RunScene changes the hash in all of them alike, so no expected value has to be updated.
class Physics2DTest : public PhysicsFixture {
 protected:
  /// A little of everything: a sprung tower of discs, a hinged plank, a concave cup, a frozen
  /// node, a kinematic sweeper, falling onto the ground for 150 steps.
  std::uint64_t RunScene() {
    // Empties the scene, so a second call in the same test does not build on top of the first. The
    // world object itself is kept, so the hash must not depend on what it simulated earlier.
    Engine::ResetGlobals();
    Ground();
    std::vector<RigidBody2D*> nodes;
    for (int row = 0; row < 6; ++row) {
      for (int column = 0; column < 3; ++column) {
        // Odd rows are shifted by half a unit, so discs do not stand straight above each other.
        // Nodes are stored row by row: index = 3 * row + column.
        SceneObject& node = Make("Node", {static_cast<float>(column) - 1.0f + 0.5f * (row % 2),
                                          1.0f + static_cast<float>(row)});
        nodes.push_back(&Body(node));
        Circle(node, 0.3f);
      }
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      // Links each node to at most the four made after it. The last nodes have fewer left: node 15
      // links to 16 and 17, node 17 to none. For 18 nodes that makes 62 springs.
      for (std::size_t j = i + 1; j < nodes.size() && j <= i + 4; ++j) {
        SpringJoint2D& spring = *nodes[j]->gameObject().AddComponent<SpringJoint2D>();
        spring.SetConnectedBody(nodes[i]);
        spring.SetFrequency(3.0f);
        spring.SetDampingRatio(0.3f);
      }
    }
    // Node 7 is row 2, column 1, the middle of the tower at (0, 3), so the springs around it pull
    // on a body that cannot move.
    nodes[7]->SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
    SceneObject& plank = Make("Plank", {4.0f, 3.0f});
    Body(plank);
    Box(plank, {3.0f, 0.2f});
    // Half the plank's width of 3 to the left of its centre: the hinge sits at the left end.
    plank.AddComponent<HingeJoint2D>()->SetAnchor({-1.5f, 0.0f});
    SceneObject& cup = Make("Cup", {-5.0f, 4.0f});
    Body(cup);
    // Box2D polygons are convex, so this notched outline cannot be a single shape; the scene
    // thereby covers bodies made of several pieces.
    cup.AddComponent<PolygonCollider2D>()->SetPoints(std::vector<glm::vec2>{
        {-1, 0}, {1, 0}, {1, 1}, {0.5f, 1}, {0.5f, 0.3f}, {-0.5f, 0.3f}, {-0.5f, 1}, {-1, 1}});
    SceneObject& sweeper = Make("Sweeper", {-8.0f, 0.5f});
    // 150 steps of 0.02 s are 3 s, so at speed 4 the sweeper travels 12 units, from x = -8 to x =
    // 4, through the places where the cup and the tower come down.
    Body(sweeper, RigidbodyType2D::KINEMATIC).SetVelocity({4.0f, 0.0f});
    Box(sweeper, {0.5f, 0.5f});
    for (int i = 0; i < 150; ++i) {
      // Released after 60 steps (1.2 s), so the run also covers a constraint change in the middle
      // of the simulation.
      if (i == 60) nodes[7]->SetConstraints(RigidbodyConstraints2D::NONE);
      Step();
    }
    return m_World->StateHash();
  }
};

// Both runs share one process and one world. Two hashes that took in no bodies would agree as
// well, so the second check rules out that value.
TEST_F(Physics2DTest, TheSameSceneGivesTheSameStateHashTwice) {
  const std::uint64_t first = RunScene();
  const std::uint64_t second = RunScene();
  EXPECT_EQ(first, second) << "bit-identical positions and velocities run after run";
  EXPECT_NE(first, 14695981039346656037ull) << "the hash saw the bodies";
}

// Run by the next test in a child process: prints the scene's hash.
TEST_F(Physics2DTest, DISABLED_PrintStateHash) {
  // The cast fits the argument to %llu, since std::uint64_t is not unsigned long long on every
  // platform. The text before the number is searched for by the next test, so the two must stay
  // the same.
  std::printf("state hash: %llu\n", static_cast<unsigned long long>(RunScene()));
}

// GoogleTest leaves tests with the DISABLED_ prefix out of a normal run, so the hash is printed
// only when asked for by name, as here.
TEST_F(Physics2DTest, TheSameSceneGivesTheSameStateHashInAnotherProcess) {
  const std::optional<std::string> output =
      platform::testing::RunTestInChildProcess("Physics2DTest.DISABLED_PrintStateHash");
  ASSERT_TRUE(output) << "cannot run this test program again";
  const std::string label = "state hash: ";
  const std::size_t at = output->find(label);
  ASSERT_NE(at, std::string::npos) << "the child process printed no hash";
  // std::stoull stops at the first character that is not a digit, so whatever the child prints
  // after the hash does no harm.
  const unsigned long long childHash = std::stoull(output->substr(at + label.size()));
  EXPECT_EQ(childHash, RunScene()) << "another process (other addresses) computes the same state";
}

TEST_F(Physics2DTest, SettingsComeFromTheSettingsAsset) {
  LogCapture log;
  PhysicsSettings2D settings;
  // A layer's number is its place in the list, so the empty names matter: they put Node at 8 and
  // Crowd at 9. Two entries are wrong on purpose, the zero iteration count and the pair naming
  // Ghost.
  const nlohmann::json json = nlohmann::json::parse(R"({
    "m_Gravity": [0, -20],
    "m_VelocityIterations": 0,
    "m_LayerNames": ["Default", "", "Ignore Raycast", "", "", "", "", "", "Node", "Crowd"],
    "m_IgnoredPairs": [{"first": "Node", "second": "Crowd"}, {"first": "Node", "second": "Ghost"}]
  })");
  FieldList::FromJson(settings, json);
  // Must run between loading and ApplySettings: it turns the count of 0 into the 8 that the world
  // is expected to report below.
  settings.OnValidate();
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "m_VelocityIterations must be at least 1; using 8"));
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "m_IgnoredPairs[1] names unknown layer 'Ghost'"));

  m_World->ApplySettings(settings);
  EXPECT_EQ(m_World->gravity(), glm::vec2(0.0f, -20.0f));
  EXPECT_EQ(m_World->velocityIterations(), 8);
  // The names are looked up without the world, as state shared by the whole process; the fixture's
  // TearDown puts the built-in ones back.
  EXPECT_EQ(LayerMask::NameToLayer("Crowd"), 9);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), -1) << "the file's names replace the built-in ones";
  // The valid pair still takes effect although the one after it was rejected, and it does not stop
  // Node from colliding with itself.
  EXPECT_FALSE(m_World->collisionMatrix().Collides(8, 9));
  EXPECT_TRUE(m_World->collisionMatrix().Collides(8, 8));
}

// One authored count and what becomes of it. The name ends up in the test's name, so it must be
// unique and use only letters, digits and underscores. The level is looked at only when a line is
// expected.
struct IterationCase {
  const char* name;
  const char* field;
  int authored;
  int used;
  const char* line;  // the line naming the field and the value used; empty: nothing logged
  LogLevel level;
};

// PhysicsFixture already derives from ::testing::Test, so the parameter interface is all that
// TEST_P still needs.
class PhysicsIterationTest : public PhysicsFixture,
                             public ::testing::WithParamInterface<IterationCase> {};

TEST_P(PhysicsIterationTest, AuthoredCountIsKeptWithinOneToTheLimit) {
  const IterationCase& c = GetParam();
  LogCapture log;
  PhysicsSettings2D settings;
  FieldList::FromJson(settings, nlohmann::json{{c.field, c.authored}});
  settings.OnValidate();
  // Compared as std::string, because == on two const char pointers would compare addresses. The
  // flag selects the count under test, and its opposite the one that must stay untouched.
  const bool velocity = std::string(c.field) == "m_VelocityIterations";
  EXPECT_EQ(velocity ? settings.m_VelocityIterations : settings.m_PositionIterations, c.used)
      << c.field << " authored as " << c.authored;
  EXPECT_EQ(velocity ? settings.m_PositionIterations : settings.m_VelocityIterations,
            velocity ? 3 : 8)
      << "the other count keeps its default";
  if (*c.line == '\0') {
    EXPECT_EQ(log.Count(LogLevel::WARNING) + log.Count(LogLevel::ERROR), 0) << "a sane count is silent";
  } else {
    EXPECT_TRUE(log.Contains(c.level, c.line)) << "expected a line containing: " << c.line;
  }
  // The world must take over the corrected count as it is, so it is compared with the same
  // expected value.
  m_World->ApplySettings(settings);
  EXPECT_EQ(velocity ? m_World->velocityIterations() : m_World->positionIterations(), c.used);
}

// The two kinds of bad value are treated differently. Above the limit the count is cut to 100 with
// a warning; below 1 it goes back to the field's default (8 or 3, not 1) with an error. 100 and
// 101 pin down the exact edge.
INSTANTIATE_TEST_SUITE_P(
    AuthoredSettings, PhysicsIterationTest,
    ::testing::Values(
        IterationCase{"VelocityDefault", "m_VelocityIterations", 8, 8, "", LogLevel::WARNING},
        IterationCase{"VelocityOne", "m_VelocityIterations", 1, 1, "", LogLevel::WARNING},
        IterationCase{"VelocityAtTheLimit", "m_VelocityIterations", 100, 100, "", LogLevel::WARNING},
        IterationCase{"VelocityJustPastTheLimit", "m_VelocityIterations", 101, 100,
                      "m_VelocityIterations = 101 is above 100; using 100", LogLevel::WARNING},
        IterationCase{"VelocityABillion", "m_VelocityIterations", 1000000000, 100,
                      "m_VelocityIterations = 1000000000 is above 100; using 100", LogLevel::WARNING},
        IterationCase{"VelocityZero", "m_VelocityIterations", 0, 8,
                      "m_VelocityIterations must be at least 1; using 8", LogLevel::ERROR},
        IterationCase{"PositionDefault", "m_PositionIterations", 3, 3, "", LogLevel::WARNING},
        IterationCase{"PositionABillion", "m_PositionIterations", 1000000000, 100,
                      "m_PositionIterations = 1000000000 is above 100; using 100", LogLevel::WARNING},
        IterationCase{"PositionNegative", "m_PositionIterations", -2, 3,
                      "m_PositionIterations must be at least 1; using 3", LogLevel::ERROR}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics2DTest, ABillionAuthoredIterationsStillLetTheFirstContactBeSolved) {
  PhysicsSettings2D settings;
  FieldList::FromJson(settings, nlohmann::json::parse(R"({"m_VelocityIterations": 1000000000,
                                                          "m_PositionIterations": 1000000000})"));
  settings.OnValidate();
  m_World->ApplySettings(settings);
  ASSERT_EQ(m_World->velocityIterations(), PhysicsSettings2D::c_MaxIterations)
      << "clamped before any step, or the contact below never ends";
  ASSERT_EQ(m_World->positionIterations(), PhysicsSettings2D::c_MaxIterations);
  Ground();
  // With radius 0.5 the ball's lowest point starts 0.1 above the floor. The 40 steps are 0.8 s,
  // enough to fall, touch and settle with the centre at y = 0.5.
  SceneObject& ball = Make("Ball", {0.0f, 0.6f});
  RigidBody2D& body = Body(ball);
  Circle(ball, 0.5f);
  Step(40);  // falls the 0.1 onto the ground and rests there
  EXPECT_NEAR(body.position().y, 0.5f, 0.02f) << "resting on the ground: the contact was solved";
}

TEST_F(Physics2DTest, IterationsSetInCodeAreHeldToTheSameLimit) {
  LogCapture log;
  // Each count is limited on its own: the first drops to 100, the 4 stays, and a single line
  // reports both.
  m_World->SetIterations(1000000000, 4);
  EXPECT_EQ(m_World->velocityIterations(), 100);
  EXPECT_EQ(m_World->positionIterations(), 4);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "iterations 1000000000 / 4 are above 100; using 100 / 4"));
  // Without this the warning from the first call would be counted against the second.
  log.Clear();
  m_World->SetIterations(12, 5);
  EXPECT_EQ(m_World->velocityIterations(), 12);
  EXPECT_EQ(m_World->positionIterations(), 5);
  EXPECT_EQ(log.Count(LogLevel::WARNING), 0);
}

TEST_F(Physics2DTest, APhysicsTemplateLoadsFromJsonAndWorksWhenCopied) {
  // The JSON names its components by type, so the types have to be registered before it is loaded.
  RegisterPhysicsTypes();
  EXPECT_TRUE(ComponentRegistry::IsRegistered("HingeJoint2D"));
  // The id 1 given to A is what B's m_ConnectedBody refers to. B hangs 1.5 below A, and its
  // m_Constraints value of 4 is checked further down through freezeRotation.
  const nlohmann::json json = nlohmann::json::parse(R"({
    "name": "Pair",
    "children": [
      {"name": "A", "id": 1, "transform": {"position": [0, 0]},
       "components": [{"type": "RigidBody2D", "fields": {"m_BodyType": "Static"}},
                      {"type": "CircleCollider2D", "fields": {"m_Radius": 0.25}}]},
      {"name": "B", "transform": {"position": [0, -1.5]},
       "components": [{"type": "RigidBody2D", "fields": {"m_Mass": 2, "m_Constraints": 4}},
                      {"type": "CircleCollider2D", "fields": {"m_Radius": 0.25, "m_IsTrigger": false}},
                      {"type": "DistanceJoint2D", "fields": {"m_ConnectedBody": 1, "m_BreakForce": 1000}}]}
    ]
  })");
  LogCapture log;
  const std::shared_ptr<SceneObject> pair = TemplateJson::FromJson(json, "pair.json");
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(log.Count(LogLevel::ERROR) + log.Count(LogLevel::WARNING), 0) << "every field is known";
  EXPECT_EQ(m_World->bodyCount(), 0u) << "a template is in no scene, so not in the world";

  // The copy's root goes to (3, 5), which puts A there and B at (3, 3.5), the position B must
  // still hold after 30 steps.
  SceneObject& copy = *Instantiate(*pair, glm::vec3(3.0f, 5.0f, 0.0f), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(m_World->bodyCount(), 2u);
  RigidBody2D& b = *copy.transform().Find("B")->gameObject().GetComponent<RigidBody2D>();
  DistanceJoint2D& rod = *b.gameObject().GetComponent<DistanceJoint2D>();
  EXPECT_TRUE(rod.IsActive()) << "the Ref to A was remapped to A's copy";
  EXPECT_FLOAT_EQ(b.mass(), 2.0f);
  EXPECT_TRUE(b.freezeRotation());
  Step(30);
  EXPECT_NEAR(b.position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(b.position().y, 3.5f, 0.01f) << "hanging from the static A by its rod";
}

TEST_F(Physics2DTest, ComponentsWithoutAWorldSayWhyAndDoNothing) {
  // Removed before the components are made, so they find no world when they are added.
  m_World.reset();
  LogCapture log;
  SceneObject& node = Make("Lonely", {0.0f, 0.0f});
  RigidBody2D& body = Body(node);
  Circle(node, 0.5f);
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "RigidBody2D on 'Lonely': no physics world exists"));
  EXPECT_EQ(body.box2dBody(), nullptr);
  // A call on a body without a Box2D counterpart must simply do nothing; the velocity read next
  // stays zero.
  body.AddForce({1.0f, 0.0f});
  EXPECT_EQ(body.velocity(), glm::vec2(0.0f));
  // TearDown expects a world to be there while it drops the objects.
  m_World = std::make_unique<Physics2D>();
}

TEST_F(Physics2DTest, AWorldGoingFirstLeavesItsComponentsHarmless) {
  SceneObject& a = Make("A", {0.0f, 0.0f});
  RigidBody2D& body = Body(a);
  Circle(a, 0.5f);
  SceneObject& b = Make("B", {1.0f, 0.0f});
  Body(b);
  // The spring ties the two bodies together, so the world goes away with bodies, a collider and a
  // joint whose components all live on.
  b.AddComponent<SpringJoint2D>()->SetConnectedBody(&body);
  m_World.reset();
  EXPECT_EQ(body.box2dBody(), nullptr);
  Engine::ResetGlobals();  // components leave after their world: nothing freed is touched
  m_World = std::make_unique<Physics2D>();
}

}  // namespace
}  // namespace platform::testing
