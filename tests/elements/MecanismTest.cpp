/// @file Mechanisms: the switching rules, the tweening run (play, pause, rewind, rebuild), the
/// translating and rotating parts, and the door.
#include "structure/StructureFixture.h"

#include "elements/ElementsTypes.h"
#include "elements/mechanisms/Door.h"
#include "elements/mechanisms/RotatingMecanism.h"
#include "elements/mechanisms/TranslatingMecanism.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Destroy.h"

#include <gtest/gtest.h>

namespace structuretest {
namespace {

/// Counts what the switching asked of it.
class CountingMecanism : public Mecanism {
 public:
  void OnStarting() override { ++m_Starts; }
  void OnStopping() override { ++m_Stops; }
  int m_Starts = 0;
  int m_Stops = 0;
};

// Holds the two helpers the tests share: Make builds a part and wakes it with its fields already
// set, and Where reads its place from whatever carries it. DoorTest derives from this class to use
// both.
class MecanismTest : public StructureFixture {
 protected:
  void SetUp() override {
    StructureFixture::SetUp();
    platform::RegisterPhysicsTypes();
    RegisterElementsTypes();
  }

  /// A part made switched off, set up by `setUp`, then switched on (Awake runs then).
  template <class T, class SetUpFn>
  T& Make(glm::vec2 at, bool withBody, SetUpFn setUp, platform::Transform* parent = nullptr) {
    // The object is switched off before the part is added, so the part's Awake waits for the
    // SetActive(true) at the end and sees the fields `setUp` wrote. Adding the part to an active
    // object would wake it with its default fields.
    platform::SceneObject* object = platform::SceneManager::CreateObject("Part", parent);
    object->SetActive(false);
    object->transform().SetPosition(glm::vec3(at, 0.0f));
    // The body goes on before the part, so `setUp` can already look it up, as MakeDoor does. Being
    // kinematic, it is not pulled by gravity, and only the part's own motion shows in the checks.
    if (withBody) object->AddComponent<platform::RigidBody2D>()->SetBodyType(platform::RigidbodyType2D::KINEMATIC);
    T* part = object->AddComponent<T>();
    setUp(*part);
    object->SetActive(true);
    return *part;
  }

  // Prefers the body's position, because a part with a body is moved through it; the transform
  // answers only for parts without one. Both are world positions, also for a part under a parent.
  static glm::vec2 Where(const Mecanism& part) {
    if (const auto* body = part.GetComponent<platform::RigidBody2D>()) return body->position();
    return glm::vec2(part.transform().position());
  }
};

TEST_F(MecanismTest, TheSwitchingRules) {
  struct Case {
    const char* what;
    bool useOnce;
    bool startActive;
    std::vector<char> calls;  // 'a' activate, 'd' deactivate, 't' toggle
    // Runs parallel to `calls`: entry i is the state expected after call i, so the two lists must
    // have the same length.
    std::vector<bool> activeAfter;
  };
  const Case cases[] = {
      {"use-once, starting active: one change, then nothing", true, true, {'d', 'a', 't'}, {false, false, false}},
      {"use-once: the first activation only", true, false, {'a', 'd', 'a'}, {true, true, true}},
      {"toggle starts an idle part and stops it again", false, false, {'t', 't'}, {true, false}},
      {"a use-once part's toggle is its one use", true, false, {'t', 't', 'd'}, {true, true, true}},
      {"plain parts change freely", false, true, {'d', 'a', 'd'}, {false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& part = Make<CountingMecanism>({0, 0}, false, [&](CountingMecanism& m) {
      m.m_UseOnlyOnce = c.useOnce;
      m.m_StartActive = c.startActive;
    });
    EXPECT_EQ(part.m_Active(), c.startActive);
    EXPECT_FALSE(part.Used()) << "starting active is not a use";
    // The state is checked after each call and not just at the end, since a use-once part that
    // wrongly changed twice would be back in the expected state. With {'t', 't', 'd'} the first
    // toggle uses the part up and the other two calls must leave it on.
    for (std::size_t i = 0; i < c.calls.size(); ++i) {
      if (c.calls[i] == 'a') part.Activate();
      if (c.calls[i] == 'd') part.Deactivate();
      if (c.calls[i] == 't') part.Toggle();
      EXPECT_EQ(part.m_Active(), c.activeAfter[i]) << "after call " << i;
    }
    platform::Destroy(part.gameObject());
  }
}

TEST_F(MecanismTest, ASlidingPlatformPlaysPausesAndRewindsItsRun) {
  struct Case {
    const char* what;
    bool withBody;
  };
  for (const Case c : {Case{"moved through its body", true}, Case{"moved as an object", false}}) {
    SCOPED_TRACE(c.what);
    auto& part = Make<TranslatingMecanism>({1, 2}, c.withBody, [](TranslatingMecanism& m) {
      // The target is an offset from where the part wakes, so the run goes from (1, 2) to (1, 6),
      // at 2 units a second with the linear ease.
      m.m_MovementTarget = {0, 4};
      m.m_MovementDuration = 2.0f;
      m.m_MovementEase = platform::Ease::LINEAR;
      m.m_OnDeactivate = TweeningMecanism::StopAction::Rewind;
    });
    Steps(10);
    EXPECT_EQ(Where(part), glm::vec2(1, 2)) << "idle until activated";
    part.Activate();
    RunSeconds(1.0f);
    EXPECT_NEAR(Where(part).y, 4.0f, 0.05f) << "half way after half the time";
    part.Deactivate();
    RunSeconds(0.5f);
    // Half a second backwards at 2 units a second takes y from 4 to 3. A stop that jumped to the
    // start would read 2.
    EXPECT_NEAR(Where(part).y, 3.0f, 0.05f) << "rewinding smoothly";
    part.Activate();
    // From y = 3 there are 3 units left, which take 1.5 seconds; the extra 0.1 lets the run
    // complete, so the end can be checked tightly.
    RunSeconds(1.6f);
    EXPECT_NEAR(Where(part).y, 6.0f, 1e-3f) << "turned forwards again, to the end";
    EXPECT_TRUE(part.Run().IsComplete());
    // Pause replaces Rewind here so that Deactivate leaves the run complete at its end. The
    // Activate after it then has to start again from y = 2 instead of turning a rewinding run
    // round.
    part.m_OnDeactivate = TweeningMecanism::StopAction::Pause;
    part.Deactivate();
    part.Activate();
    Steps(1);
    EXPECT_NEAR(Where(part).y, 2.0f, 0.05f) << "a complete run restarts from the start";
    RunSeconds(0.5f);
    part.Deactivate();
    const float held = Where(part).y;
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Where(part).y, held) << "paused where it was";
    platform::Destroy(part.gameObject());
    Steps(1);
  }
}

TEST_F(MecanismTest, APlatformOnAMovingParentKeepsItsPathOnTheParent) {
  platform::SceneObject* carrier = platform::SceneManager::CreateObject("Carrier");
  auto& part = Make<TranslatingMecanism>({2, 0}, false, [](TranslatingMecanism& m) {
    m.m_MovementTarget = {0, 3};
    m.m_MovementDuration = 1.0f;
    m.m_MovementEase = platform::Ease::LINEAR;
  }, &carrier->transform());
  part.Activate();
  // The run of 1 second is over before the carrier moves, so the checks after that show the part
  // still following its parent once its run is complete.
  RunSeconds(1.2f);
  EXPECT_NEAR(Where(part).x, 2.0f, 1e-4f);
  EXPECT_NEAR(Where(part).y, 3.0f, 1e-4f);
  carrier->transform().SetPosition({5, 1, 0});
  carrier->transform().SetRotationZ(180.0f);
  Steps(1);
  // Start (2, 0) on the turned parent is (3, 1); the offset (0, 3) turns with it to (0, -3).
  EXPECT_NEAR(Where(part).x, 3.0f, 1e-3f);
  EXPECT_NEAR(Where(part).y, -2.0f, 1e-3f);
}

TEST_F(MecanismTest, ARebuiltRunKeepsItsPlaceDirectionAndPlay) {
  struct Case {
    const char* what;
    bool rewinding;
    bool paused;
  };
  for (const Case c : {Case{"playing forwards", false, false}, Case{"rewinding", true, false}, Case{"paused", false, true}}) {
    SCOPED_TRACE(c.what);
    auto& part = Make<TranslatingMecanism>({0, 0}, false, [](TranslatingMecanism& m) {
      m.m_MovementTarget = {0, 10};
      m.m_MovementDuration = 2.0f;
      m.m_MovementEase = platform::Ease::LINEAR;
      m.m_UpdateTweenAtRuntime = true;
      m.m_OnDeactivate = TweeningMecanism::StopAction::Rewind;
    });
    part.Activate();
    RunSeconds(1.5f);
    if (c.rewinding) {
      part.Deactivate();
      RunSeconds(0.5f);
    }
    if (c.paused) {
      part.m_OnDeactivate = TweeningMecanism::StopAction::Pause;
      part.Deactivate();
      RunSeconds(0.5f);
    }
    // The value is the fraction of the run done: 0.75 after 1.5 of 2 seconds, and 0.5 once half a
    // second has been rewound.
    const float before = part.m_MovementValue;
    part.m_MovementDuration = 4.0f;  // twice as slow from here
    Steps(1);
    // At the new duration one step adds c_Step / 4 to the fraction. The place must be kept as a
    // fraction and not as elapsed time: 1.5 seconds carried over into a run of 4 would drop the
    // value from 0.75 to 0.375.
    const float step = c_Step / 4.0f;
    const float expected = c.paused ? before : before + (c.rewinding ? -step : step);
    EXPECT_NEAR(part.m_MovementValue, expected, 1e-4f) << "from where it was, in its direction";
    EXPECT_EQ(part.Run().IsPlaying(), !c.paused);
    // Checked for the paused case too: a run that stands still must also take the new duration,
    // without starting to play.
    EXPECT_EQ(part.Run().settings().duration, 4.0f);
    platform::Destroy(part.gameObject());
    Steps(1);
  }
}

TEST_F(MecanismTest, AnArmTurnsInPlaceOrRoundItsPivot) {
  struct Case {
    const char* what;
    // An offset from the part, not a world point: (-2, 0) on a part at (3, 1) puts the pivot at
    // (1, 1). A quarter turn counterclockwise on that radius of 2 ends at (1, 3).
    glm::vec2 pivot;
    bool freezeSelf;
    glm::vec2 end;
    float endAngle;
  };
  const Case cases[] = {
      {"pivot (0, 0): turns in place and does not move", {0, 0}, false, {3, 1}, 90.0f},
      {"round a pivot 2 to its left, turning with the orbit", {-2, 0}, false, {1, 3}, 90.0f},
      {"round the pivot, keeping its own orientation", {-2, 0}, true, {1, 3}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool withBody : {true, false}) {
      auto& part = Make<RotatingMecanism>({3, 1}, withBody, [&](RotatingMecanism& m) {
        m.m_TargetAngle = 90.0f;
        m.m_PivotPoint = c.pivot;
        m.m_FreezeSelfRotation = c.freezeSelf;
        m.m_MovementDuration = 1.0f;
        m.m_MovementEase = platform::Ease::LINEAR;
      });
      part.Activate();
      RunSeconds(0.5f);
      // Looked at half way as well, because a part that swung out and came back would pass the
      // check at the end.
      if (c.pivot == glm::vec2(0.0f)) {
        EXPECT_EQ(Where(part), glm::vec2(3, 1)) << "half way";
      }
      RunSeconds(0.8f);
      EXPECT_NEAR(Where(part).x, c.end.x, 1e-3f);
      EXPECT_NEAR(Where(part).y, c.end.y, 1e-3f);
      // The angle comes from the same carrier as the position in Where: the body if there is one,
      // otherwise the object.
      const float angle = withBody ? part.GetComponent<platform::RigidBody2D>()->rotation() : part.transform().rotationZ();
      EXPECT_NEAR(angle, c.endAngle, 0.05f) << (withBody ? "body" : "object");
      platform::Destroy(part.gameObject());
      Steps(1);
    }
  }
}

class DoorTest : public MecanismTest {
 protected:
  // Builds a door that stands at its open place, 4 above the closed one. Activate therefore closes
  // it and Deactivate opens it. `authoredBody` needs `withBody`, since otherwise there is no body
  // to find.
  Door& MakeDoor(bool withBody, bool authoredBody) {
    platform::SceneObject* open = platform::SceneManager::CreateObject("Open");
    open->transform().SetPosition({0, 4, 0});
    platform::SceneObject* closed = platform::SceneManager::CreateObject("Closed");
    closed->transform().SetPosition({0, 0, 0});
    return Make<Door>({0, 4}, withBody, [&](Door& door) {
      door.m_OpenPos = open;
      door.m_ClosePos = closed;
      door.m_OpenDuration = 1.0f;
      door.m_OpenScaleMultiplier = 2.0f;
      // When this is skipped m_MoveRB stays unset, and the door has to find its own body on
      // waking.
      if (authoredBody) door.m_MoveRB = door.GetComponent<platform::RigidBody2D>();
    });
  }
};

TEST_F(DoorTest, ADoorMovesItsOwnBodyOrObjectWhenNoneIsAuthored) {
  struct Case {
    const char* what;
    bool withBody;
    bool authored;
  };
  for (const Case c : {Case{"an authored body", true, true}, Case{"its own body, not authored", true, false},
                       Case{"no body: the object", false, false}}) {
    SCOPED_TRACE(c.what);
    Door& door = MakeDoor(c.withBody, c.authored);
    EXPECT_NE(door.m_Tr.Get(), nullptr);
    EXPECT_EQ(door.m_MoveRB.Get() != nullptr, c.withBody) << "filled as every mechanism fills it";
    door.Activate();
    RunSeconds(0.5f);
    EXPECT_NEAR(Where(door).y, 2.0f, 0.1f) << "half way down";
    // The scale goes from 1 when open to 2 when closed, so half way it is 1 + 0.5 * (2 - 1) = 1.5.
    EXPECT_NEAR(door.transform().localScale().x, 1.5f, 0.05f) << "and half way to its closed scale";
    RunSeconds(0.7f);
    EXPECT_NEAR(Where(door).y, 0.0f, 1e-4f) << "closed";
    EXPECT_FALSE(door.IsMoving());
    platform::Destroy(door.gameObject());
    Steps(1);
  }
}

TEST_F(DoorTest, ADoorToldToOpenWhileClosingOpensFromWhereItIs) {
  Door& door = MakeDoor(true, true);
  door.Activate();
  RunSeconds(0.5f);
  const float turned = Where(door).y;
  // An assertion, because the rest means nothing unless the door was really caught between its two
  // places.
  ASSERT_NEAR(turned, 2.0f, 0.1f);
  door.Deactivate();
  Steps(1);
  EXPECT_NEAR(Where(door).y, turned, 0.1f) << "no jump: it starts from where it stood";
  float last = Where(door).y;
  // A closing motion left running would pull the door down in some step, so every step is compared
  // with the one before, with 1e-5 allowed for rounding. The 60 steps must also be enough to
  // finish the opening, which the checks after the loop rely on.
  for (int i = 0; i < 60; ++i) {
    Steps(1);
    EXPECT_GE(Where(door).y, last - 1e-5f) << "only opening, the closing stopped";
    last = Where(door).y;
  }
  EXPECT_NEAR(Where(door).y, 4.0f, 1e-4f);
  EXPECT_NEAR(door.transform().localScale().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace structuretest
