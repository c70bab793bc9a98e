/// @file The force areas and detectors: wind patterns and the turned box, the water's rise, lift
/// and drowning, the gravity modifiers' stack, fire and jelly.
#include "structure/StructureFixture.h"

#include "core/phases/FSMManager.h"
#include "core/phases/IdleInputManager.h"
#include "elements/ElementsTypes.h"
#include "elements/hazards/FireArea.h"
#include "elements/hazards/GravityModifier.h"
#include "elements/hazards/JellySurfaces.h"
#include "elements/hazards/Water.h"
#include "elements/hazards/WindArea.h"
#include "level/lifecycle/LevelManager.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Destroy.h"

#include <gtest/gtest.h>

#include <cmath>

namespace structuretest {
namespace {

// Drives wind, water, gravity modifiers, fire and jelly through real physics steps and checks the
// forces, speeds and phases that result. The helpers build weightless boxes, wind areas and a
// phase machine already in GAME. The water tests extend this fixture with a top node they place by
// hand, because both the water's speed and its failure count depend on where that node is. World
// gravity and the level's completion event outlive a single object, so the tests check or clear
// them before they end.
class ForceAreasTest : public StructureFixture {
 protected:
  void SetUp() override {
    StructureFixture::SetUp();
    platform::RegisterPhysicsTypes();
    RegisterElementsTypes();
  }

  /// A free box of mass 1 without gravity at `at`.
  platform::RigidBody2D& Box(glm::vec2 at) {
    platform::SceneObject* object = platform::SceneManager::CreateObject("Box");
    object->transform().SetPosition(glm::vec3(at, 0.0f));
    auto* body = object->AddComponent<platform::RigidBody2D>();
    body->SetGravityScale(0.0f);
    // With automatic mass on, the mass could follow from the collider's size; off, the 1 set next
    // stands and a force equals the acceleration it gives.
    body->SetUseAutoMass(false);
    body->SetMass(1.0f);
    object->AddComponent<platform::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    return *body;
  }

  // The defaults make a constant wind in an unturned area. The object stays inactive until the
  // fields are set, so activation sees the final patterns and pause.
  WindArea& Wind(glm::vec2 area, glm::vec2 force, float turn = 0.0f,
                 std::vector<platform::AnimationCurve> patterns = {}, float pause = 0.0f, bool usePatterns = false) {
    platform::SceneObject* object = platform::SceneManager::CreateObject("Wind");
    object->SetActive(false);
    object->transform().SetRotationZ(turn);
    auto* wind = object->AddComponent<WindArea>();
    wind->m_AreaOfEffect = area;
    wind->m_WindForce = force;
    wind->m_Patterns = std::move(patterns);
    wind->m_UsePatterns = usePatterns;
    wind->m_DelaiBetweenPatterns = pause;
    object->SetActive(true);
    return *wind;
  }

  /// The phase machine with the idle input stand-in, in GAME.
  FSMManager& Phases() {
    // Built on first use and kept for the whole run: the pointer is not deleted, so every later
    // call shares one template and no destructor runs at program exit.
    static const auto* s_Input = new std::shared_ptr<platform::SceneObject>([] {
      std::shared_ptr<platform::SceneObject> root = platform::SceneObject::CreateTemplate("Input");
      root->AddComponent<IdleInputManager>();
      return root;
    }());
    platform::SceneObject& object = *platform::SceneManager::CreateObject("FSMManager");
    // Inactive until the default input is assigned, so the machine does not wake without one.
    object.SetActive(false);
    FSMManager* fsm = object.AddComponent<FSMManager>();
    fsm->m_DefaultInputManager = TemplateAsset(*s_Input);
    object.SetActive(true);
    // The machine gets one step to start up before it is told to change phase.
    Steps(1);
    fsm->ChangePhase(GamePhase::GAME);
    return *fsm;
  }
};

TEST_F(ForceAreasTest, APatternBlowsForItsLengthAfterEachPause) {
  // Blows for 2 s (the last key's time) after a 1 s pause, then pauses again before the next.
  WindArea& wind = Wind({6, 6}, {3, 0}, 0.0f, {platform::AnimationCurve::Constant(0.0f, 2.0f, 1.0f)}, 1.0f, true);
  ASSERT_TRUE(wind.PlaysPatterns());
  struct Sample {
    float at;  // seconds since creation
    float forceX;
  };
  // A cycle lasts 3 s: pause 0 to 1, blow 1 to 3, pause 3 to 4, blow 4 to 6. The samples stand at
  // least 0.1 s from each switch, so the rounding of steps cannot tip them over.
  const Sample samples[] = {{0.5f, 0.0f}, {0.9f, 0.0f}, {1.1f, 3.0f}, {2.9f, 3.0f},
                            {3.1f, 0.0f}, {3.9f, 0.0f}, {4.1f, 3.0f}, {5.9f, 3.0f}};
  float now = 0.0f;
  for (const Sample& sample : samples) {
    // Sample times count from creation while RunSeconds takes a length, so the difference is run:
    // 0.5 s first, then 0.4 s to reach 0.9.
    RunSeconds(sample.at - now);
    now = sample.at;
    EXPECT_FLOAT_EQ(wind.CurrentForce().x, sample.forceX) << "at " << sample.at << " s";
  }
}

TEST_F(ForceAreasTest, PatternsOnWithoutAnyKeysBlowTheConstantForceAndSaySo) {
  struct Case {
    const char* what;
    std::vector<platform::AnimationCurve> patterns;
  };
  // Both cases leave no last key to take a length from: one has no curve at all, the other a curve
  // that is empty.
  const Case cases[] = {{"no pattern", {}}, {"a pattern without keys", {platform::AnimationCurve()}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The capture starts before the wind exists, so a warning given during activation is heard
    // too.
    platform::LogCapture log;
    WindArea& wind = Wind({6, 6}, {2, 1}, 0.0f, c.patterns, 1.0f, true);
    EXPECT_FALSE(wind.PlaysPatterns());
    EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "patterns are on but none has keys"));
    Steps(5);
    EXPECT_EQ(wind.CurrentForce(), glm::vec2(2, 1)) << "a constant force, not a stall or a modulo by zero";
    platform::Destroy(wind.gameObject());
  }
}

// The area reaches 3 along its length and 0.5 across it. A box centred 2.5 away is inside along
// the length; across it, the box's near edge at 2.25 is well outside.
TEST_F(ForceAreasTest, TheBoxTurnsWithTheAreaAndPushesWhatIsInsideOnly) {
  struct Case {
    float turn;
    glm::vec2 pushed;
    glm::vec2 spared;
  };
  // A box 6 long and 1 high: turned a quarter, it reaches up and down instead of sideways.
  for (const Case c : {Case{0.0f, {2.5f, 0.0f}, {0.0f, 2.5f}}, Case{90.0f, {0.0f, 2.5f}, {2.5f, 0.0f}}}) {
    SCOPED_TRACE(c.turn);
    platform::RigidBody2D& inside = Box(c.pushed);
    platform::RigidBody2D& outside = Box(c.spared);
    WindArea& wind = Wind({6, 1}, {5, 0}, c.turn);
    Steps(10);
    // The x speed is checked for both turns, so the force must keep its world direction while the
    // area turns. Force 5 on mass 1 adds 0.5 of speed in 0.1 s.
    EXPECT_GT(inside.velocity().x, 0.5f);
    EXPECT_FLOAT_EQ(outside.velocity().x, 0.0f);
    // The casts give the three different component types one common pointer type, which the braced
    // list needs. The step after the loop clears them before the next pass uses the same places.
    for (platform::Component* gone : {static_cast<platform::Component*>(&inside), static_cast<platform::Component*>(&outside),
                                      static_cast<platform::Component*>(&wind)})
      platform::Destroy(gone->gameObject());
    Steps(1);
  }
}

TEST_F(ForceAreasTest, TheWaterRisesFasterTheFurtherTheTopIsAboveIt) {
  platform::SceneObject* object = platform::SceneManager::CreateObject("Water");
  Water& water = *object->AddComponent<Water>();
  struct Case {
    float topAbove;
    float speed;
  };
  // The speed has a floor of 5, which also holds for a top below the surface and for one up to 5
  // above it; at 13 above it has grown to 15.
  for (const Case c : {Case{-4.0f, 5.0f}, Case{3.0f, 5.0f}, Case{5.0f, 5.0f}, Case{13.0f, 15.0f}}) {
    EXPECT_NEAR(water.RisingSpeed(water.WaterHeight() + c.topAbove), c.speed, 1e-4f) << c.topAbove << " above";
  }
}

/// A kinematic top node the water is measured against, and the phases in GAME.
class WaterTest : public ForceAreasTest {
 protected:
  void SetUp() override {
    ForceAreasTest::SetUp();
    m_Level = platform::SceneManager::CreateObject("LevelManager")->AddComponent<LevelManager>();
    m_Fsm = &Phases();
    NodeSetup setup;
    setup.gravityScale = 0.0f;
    BallManager& manager = Manager(NodeTemplate(setup));
    m_Top = &Placed(manager, 0, 0, true);
    // Kinematic, so that neither gravity nor contacts move the top away from where TopAt puts it.
    m_Top->RB()->SetBodyType(platform::RigidbodyType2D::KINEMATIC);
    m_Top->m_IsLinked = true;  // the highest node counts only once linked
    platform::SceneObject* object = platform::SceneManager::CreateObject("Water");
    object->SetActive(false);
    m_Water = object->AddComponent<Water>();
    // Set while the object is inactive, so the surface starts at 0 and the tests can give heights
    // as plain numbers.
    m_Water->m_WaterStartHeight = 0.0f;
    object->SetActive(true);
    Steps(1);
  }

  /// The water stands still at 0: only the top moves.
  void StillWater() {
    // Both parts of the speed must be zero: the minimum alone would still raise the water, and so
    // would the growth with distance.
    m_Water->m_WaterMinSpeed = 0.0f;
    m_Water->m_WaterSpeedIncreaseByDistance = 0.0f;
  }
  // Body and transform are moved together, so whichever one is read, the new height already shows
  // before the next step.
  void TopAt(float y) {
    m_Top->RB()->SetPosition({0.0f, y});
    m_Top->transform().SetPosition({0.0f, y, 0.0f});
  }

  // These pointers do not own anything: the scene holds the objects, and SetUp fills the pointers
  // anew for each test.
  LevelManager* m_Level = nullptr;
  FSMManager* m_Fsm = nullptr;
  Ball* m_Top = nullptr;
  Water* m_Water = nullptr;
};

TEST_F(WaterTest, ItRisesAtTheSpeedOfTheTopsDistance) {
  struct Case {
    float topAbove;
    float perSecond;
  };
  for (const Case c : {Case{3.0f, 5.0f}, Case{13.0f, 15.0f}}) {
    // Measured from the current surface, because the pass before has already raised it. At 13
    // above, one step should lift it by 15 times the step's length.
    TopAt(m_Water->WaterHeight() + c.topAbove);
    const float before = m_Water->WaterHeight();
    Steps(1);
    EXPECT_NEAR(m_Water->WaterHeight() - before, c.perSecond * c_Step, 1e-3f) << c.topAbove << " above";
  }
}

TEST_F(WaterTest, ATopUnderWaterForThreeSecondsFailsOnceAndARevivedOneGetsThreeAgain) {
  StillWater();
  TopAt(-3.5f);  // more than 3 below the surface
  RunSeconds(2.9f);
  EXPECT_EQ(m_Fsm->currentPhase(), GamePhase::GAME);
  TopAt(-1.0f);  // surfacing: within 3 of it
  Steps(1);
  EXPECT_FLOAT_EQ(m_Water->TimerUnderWater(), 0.0f) << "a 2.9 s dip starts the count again";
  TopAt(-3.5f);
  // Together with the first dip this makes 5.8 s under water, yet the phase is still GAME, so only
  // the unbroken stretch counts.
  RunSeconds(2.9f);
  EXPECT_EQ(m_Fsm->currentPhase(), GamePhase::GAME);
  // Counts failures and ignores successes. It listens from just before the limit, and the extra
  // second after the failure shows that the event is not sent again while the top stays under.
  int failures = 0;
  const platform::SignalToken token =
      LevelManager::EventOnGameComplete().Subscribe([&](bool success, int) { failures += success ? 0 : 1; });
  RunSeconds(0.1f);
  EXPECT_EQ(m_Fsm->currentPhase(), GamePhase::FAILURE) << "3 s in a row";
  RunSeconds(1.0f);
  EXPECT_EQ(failures, 1);

  // A revive goes back to GAME with the top still under water: it gets the whole time again.
  m_Fsm->ChangePhase(GamePhase::GAME);
  RunSeconds(2.9f);
  EXPECT_EQ(m_Fsm->currentPhase(), GamePhase::GAME) << "not failed at once by the old count";
  RunSeconds(0.2f);
  EXPECT_EQ(m_Fsm->currentPhase(), GamePhase::FAILURE);
  // The event is reached through the class and outlives this test, while the handler refers to a
  // local counter, so no handler may be left behind.
  LevelManager::EventOnGameComplete().Clear();
}

TEST_F(WaterTest, ItLiftsTheBodiesInItAndSkipsTheOnesDestroyedSinceItLooked) {
  StillWater();
  // A top well above the surface keeps the three-second count from running while the lift is under
  // test.
  TopAt(5.0f);
  m_Water->m_ArchimedesForce = 50.0f;
  platform::RigidBody2D& deep = Box({0.0f, -1.0f});
  platform::RigidBody2D& gone = Box({1.0f, -1.0f});
  platform::RigidBody2D& dry = Box({0.0f, 2.0f});
  Steps(1);  // the query finds the two under water
  platform::Destroy(gone.gameObject());
  Steps(5);  // within the 0.5 s the query is kept: the destroyed one is skipped, not touched
  EXPECT_GT(deep.velocity().y, 0.0f);
  EXPECT_FLOAT_EQ(dry.velocity().y, 0.0f);
}

TEST_F(ForceAreasTest, GravityModifiersStackWhicheverGoesFirst) {
  platform::Physics2D& world = *platform::Physics2D::Active();
  // Read before a modifier exists, as the value that must return once both are gone.
  const glm::vec2 base = world.gravity();
  const glm::vec2 low(0.0f, -2.0f);
  const glm::vec2 sideways(3.0f, -9.81f);
  struct Case {
    const char* order;
    bool newestFirst;
  };
  for (const Case c : {Case{"newest destroyed first", true}, Case{"oldest destroyed first", false}}) {
    SCOPED_TRACE(c.order);
    auto make = [](glm::vec2 gravity) {
      auto* modifier = platform::SceneManager::CreateObject("Gravity")->AddComponent<GravityModifier>();
      // The field is set after the component was added to an active object, so the new value is
      // read back after a step and not at once.
      modifier->gravity = gravity;
      return modifier;
    };
    GravityModifier* older = make(low);
    Steps(1);
    EXPECT_EQ(world.gravity(), low);
    GravityModifier* newer = make(sideways);
    Steps(1);
    EXPECT_EQ(world.gravity(), sideways) << "the newest rules";
    // Both orders matter. If each modifier simply restored what it had found, destroying the older
    // first would bring back the base while the newer still stands, and destroying the newer would
    // then leave the low gravity behind.
    GravityModifier* first = c.newestFirst ? newer : older;
    GravityModifier* second = c.newestFirst ? older : newer;
    platform::Destroy(first->gameObject());
    Steps(1);
    EXPECT_EQ(world.gravity(), c.newestFirst ? low : sideways) << "the one left rules";
    platform::Destroy(second->gameObject());
    Steps(1);
    EXPECT_EQ(world.gravity(), base) << "the base comes back, not a gravity one of them found";
    EXPECT_EQ(GravityModifier::ActiveCount(), 0);
  }
}

TEST_F(ForceAreasTest, FireSetsTouchingNodesOnFireAndJellyFreezesThem) {
  NodeSetup setup;
  BallManager& manager = Manager(NodeTemplate(setup));
  // The second argument carries only a type: callers pass a null pointer cast to the wanted
  // component, and it is not dereferenced.
  auto pad = [](glm::vec2 at, auto* kind) {
    using Kind = std::remove_pointer_t<decltype(kind)>;
    platform::SceneObject* object = platform::SceneManager::CreateObject("Pad");
    object->transform().SetPosition(glm::vec3(at, 0.0f));
    object->AddComponent<platform::BoxCollider2D>()->SetSize({2.0f, 0.5f});
    return object->AddComponent<Kind>();
  };
  FireArea* fire = pad({-3.0f, 0.0f}, static_cast<FireArea*>(nullptr));
  // Longer than the one second run below, so the node is still burning when it is checked.
  fire->m_FireDuration = 5.0f;
  JellySurfaces* jelly = pad({3.0f, 0.0f}, static_cast<JellySurfaces*>(nullptr));
  int fireHeard = 0;
  int jellyHeard = 0;
  const platform::SignalToken a = fire->OnCollision.Subscribe([&](Ball&) { ++fireHeard; });
  const platform::SignalToken b = jelly->OnCollision.Subscribe([&](Ball&) { ++jellyHeard; });
  Ball& burning = Placed(manager, -3.0f, 1.0f);
  Ball& stuck = Placed(manager, 3.0f, 1.0f);
  // It falls at x 0, between the pads, which cover -4 to -2 and 2 to 4, so neither may affect it.
  Ball& bystander = Placed(manager, 0.0f, 1.0f);
  RunSeconds(1.0f);
  // The run lasts long enough for a node to rest on its pad, and the contact must still be
  // reported once.
  EXPECT_EQ(fireHeard, 1);
  EXPECT_EQ(jellyHeard, 1);
  EXPECT_TRUE(burning.m_IsOnFire);
  EXPECT_FALSE(burning.IsFrozen());
  EXPECT_TRUE(stuck.IsFrozen());
  EXPECT_EQ(stuck.CurrentSprite(), c_FrozenSprite) << "in its frozen look";
  EXPECT_FALSE(stuck.m_IsOnFire);
  EXPECT_FALSE(bystander.m_IsOnFire);
  EXPECT_FALSE(bystander.IsFrozen());
}

}  // namespace
}  // namespace structuretest
