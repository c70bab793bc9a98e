/// @file Buttons: press and release with their groups, delays and locks; the physical cap's
/// travel; the trigger zone's count; a fixing point pressing a mechanism button.
#include "structure/StructureFixture.h"

#include "elements/ElementsTypes.h"
#include "elements/buttons/PhysicalButton.h"
#include "elements/buttons/TriggerButton.h"
#include "elements/mechanisms/Mecanism.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/joints/SliderJoint2D.h"
#include "platform/scene/Destroy.h"
#include "structure/fixing/NodeFixingPoint.h"

#include <gtest/gtest.h>

namespace structuretest {
namespace {

/// A part that only records its state.
class PlainMecanism : public Mecanism {};

// Presses buttons against bare parts, whose m_Active state shows what a press or release did. The
// fixtures for physical and trigger buttons build on its Button helper.
class ButtonTest : public StructureFixture {
 protected:
  void SetUp() override {
    StructureFixture::SetUp();
    platform::RegisterPhysicsTypes();
    RegisterElementsTypes();
  }

  PlainMecanism& Part() { return *platform::SceneManager::CreateObject("Part")->AddComponent<PlainMecanism>(); }

  // Makes the button on an inactive object, so its position, its fields and whatever components
  // setUp adds are in place before activation. A physical button works out its slider limits then,
  // and the tint is applied then too; set later, the values would come too late for both.
  template <class T = MecanismButton, class SetUpFn>
  T& Button(SetUpFn setUp, glm::vec2 at = {0, 0}) {
    platform::SceneObject* object = platform::SceneManager::CreateObject("Button");
    object->SetActive(false);
    object->transform().SetPosition(glm::vec3(at, 0.0f));
    T* button = object->AddComponent<T>();
    setUp(*button);
    object->SetActive(true);
    return *button;
  }

  // One group with one part. The actions keep their defaults, which activate the part on press and
  // deactivate it on release; the delays are in seconds.
  static MecanismButton::MecanismTargetGroup Group(Mecanism& part, float pressDelay = 0.0f, float releaseDelay = 0.0f) {
    MecanismButton::MecanismTargetGroup group;
    group.m_TargetMecanisms = {platform::Ref<Mecanism>(&part)};
    group.m_OnPressDelay = pressDelay;
    group.m_OnReleaseDelay = releaseDelay;
    return group;
  }
};

// A release does not cancel a press that is still waiting: each action runs out its own delay,
// counted from its own call.
TEST_F(ButtonTest, ADelayedPressLandsEvenAfterAReleaseWhoseOwnDelayFollows) {
  PlainMecanism& part = Part();
  auto& button = Button([&](MecanismButton& b) { b.m_Targets = {Group(part, 2.0f, 1.5f)}; });
  button.Press();
  RunSeconds(1.0f);
  button.Release();
  struct Sample {
    float at;
    bool active;
  };
  // Pressed at 0 (activates at 2), released at 1 (deactivates at 2.5).
  float now = 1.0f;
  for (const Sample s : {Sample{1.9f, false}, Sample{2.1f, true}, Sample{2.4f, true}, Sample{2.6f, false}}) {
    // RunSeconds takes a span, not a point in time, so each turn runs only the difference: 0.9 s
    // to reach 1.9, then 0.2 s to reach 2.1. The samples lie 0.1 s either side of each change.
    RunSeconds(s.at - now);
    now = s.at;
    EXPECT_EQ(part.m_Active(), s.active) << "at " << s.at << " s";
  }
}

TEST_F(ButtonTest, GroupsActLockHoldsAndTheTintFollows) {
  PlainMecanism& opened = Part();
  PlainMecanism& closed = Part();
  // Starts active, so that the inverse group's Deactivate makes a visible change.
  closed.Activate();
  auto* picture = platform::SceneManager::CreateObject("Cap")->AddComponent<platform::SpriteRenderer>();
  auto& button = Button([&](MecanismButton& b) {
    MecanismButton::MecanismTargetGroup inverse = Group(closed);
    inverse.m_OnPress = MecanismButton::MecanismAction::Deactivate;
    inverse.m_OnRelease = MecanismButton::MecanismAction::DoNothing;
    b.m_Targets = {Group(opened), inverse};
    b.m_LockOnPress = true;
    b.m_Renderer = picture;
  });
  // The released colour is already on the picture before any press.
  EXPECT_EQ(picture->m_Color, button.m_ReleasedColor);
  int pressed = 0;
  const platform::SignalToken token = button.OnPressed.Subscribe([&] { ++pressed; });
  button.Press();
  EXPECT_TRUE(opened.m_Active());
  EXPECT_FALSE(closed.m_Active()) << "each group with its own action";
  EXPECT_EQ(picture->m_Color, button.m_PressedColor);
  EXPECT_TRUE(button.IsLocked());
  // The lock makes this release do nothing, so the press after it finds the button still pressed
  // and does not raise OnPressed again; the count stays at 1.
  button.Release();
  button.Press();
  EXPECT_TRUE(button.IsPressed()) << "locked on press: pressed for good";
  EXPECT_TRUE(opened.m_Active());
  EXPECT_EQ(pressed, 1);
}

TEST_F(ButtonTest, AFixingPointPressesItsMechanismButton) {
  PlainMecanism& part = Part();
  auto& button = Button([&](MecanismButton& b) { b.m_Targets = {Group(part)}; });
  NodeSetup setup;
  BallManager& manager = Manager(NodeTemplate(setup));
  Ball& node = Placed(manager, 0, 0);
  auto* point = platform::SceneManager::CreateObject("FixingPoint")->AddComponent<NodeFixingPoint>();
  // The point holds its button as a plain component reference; TriggeredButton() has to resolve it
  // to the mechanism button before OnFix can press it.
  point->m_TriggeredButton = platform::Ref<platform::Component>(&button);
  ASSERT_EQ(point->TriggeredButton(), &button);
  // Called directly, with no contact or frame in between. The group has no delays, so the part
  // must be active as soon as the call returns.
  point->OnFix(node);
  EXPECT_TRUE(button.IsPressed());
  EXPECT_TRUE(part.m_Active());
}

class PhysicalButtonTest : public ButtonTest {
 protected:
  /// A base body at the origin and a cap `rest` above it sliding down to `fullPress`.
  PhysicalButton& Cap(float rest, float fullPress) {
    platform::SceneObject* base = platform::SceneManager::CreateObject("Base");
    auto* baseBody = base->AddComponent<platform::RigidBody2D>();
    // A static base stays at the origin whatever pushes the cap, so the cap's height is its
    // distance from the base.
    baseBody->SetBodyType(platform::RigidbodyType2D::STATIC);
    return Button<PhysicalButton>(
        [&](PhysicalButton& b) {
          // Without gravity the cap does not sink under its own weight; only the test or a node
          // moves it.
          b.gameObject().AddComponent<platform::RigidBody2D>()->SetGravityScale(0.0f);
          b.gameObject().AddComponent<platform::BoxCollider2D>()->SetSize({1.0f, 0.2f});
          b.m_ButtonBase = baseBody;
          b.m_ButtonMaxPos = fullPress;
        },
        {0.0f, rest});
  }
};

TEST_F(PhysicalButtonTest, ItSwitchesPastHalfItsTravelAndBackAtHalfOrLess) {
  PhysicalButton& button = Cap(1.0f, 0.2f);  // travel 0.8: half way is 0.6 from the base
  ASSERT_NE(button.m_Slider.Get(), nullptr);
  EXPECT_FLOAT_EQ(button.m_Limits.m_LowerTranslation, 0.2f);
  EXPECT_FLOAT_EQ(button.m_Limits.m_UpperTranslation, 1.0f);
  struct Sample {
    float distance;
    bool pressed;
  };
  // The order matters, since each sample starts from the state the last one left. From 0.3 the cap
  // goes back to exactly 0.6, a travel of 0.4 out of 0.8, which must already release it; 0.59 then
  // presses it again.
  const Sample samples[] = {{0.9f, false}, {0.61f, false}, {0.59f, true}, {0.3f, true},
                            {0.6f, false}, {0.59f, true}, {0.62f, false}};
  for (const Sample s : samples) {
    button.GetComponent<platform::RigidBody2D>()->SetPosition({0.0f, s.distance});
    // Body and transform are moved together, so both agree on the cap's place when the step
    // begins.
    button.transform().SetPosition({0.0f, s.distance, 0.0f});
    Steps(1);
    EXPECT_EQ(button.IsPressed(), s.pressed) << "at " << s.distance << " from the base, travel " << button.m_Position;
  }
}

TEST_F(PhysicalButtonTest, AFullPressPastTheRestDistanceIsHeldToItAndLogged) {
  // Opened before the cap is made, because the warning is logged while the button is being
  // activated.
  platform::LogCapture log;
  // The full press would lie above the rest position. Held to 0.5, it leaves the slider a range of
  // no length instead of a lower limit above the upper one.
  PhysicalButton& button = Cap(0.5f, 0.8f);
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "lies outside its travel"));
  EXPECT_LE(button.m_Limits.m_LowerTranslation, button.m_Limits.m_UpperTranslation);
  Steps(5);
  EXPECT_FALSE(button.IsPressed()) << "no travel: never pressed by itself";
}

TEST_F(PhysicalButtonTest, ANodeDroppedOnTheCapPressesIt) {
  // The travel is 0.45, so the node's weight has to push the cap from 0.6 to below 0.375.
  PhysicalButton& button = Cap(0.6f, 0.15f);
  button.m_ButtonSpringFrequency = 1.0f;
  NodeSetup setup;
  setup.mass = 4.0f;
  BallManager& manager = Manager(NodeTemplate(setup));
  Placed(manager, 0.0f, 1.2f);
  RunSeconds(1.5f);
  EXPECT_TRUE(button.IsPressed()) << "travel " << button.m_Position;
}

class TriggerButtonTest : public ButtonTest {
 protected:
  // A trigger box reaching 1 to each side of the origin. Crates are made 5 away, well outside it,
  // and moved in.
  TriggerButton& Zone(bool releaseOnlyWhenEmpty) {
    return Button<TriggerButton>([&](TriggerButton& b) {
      auto* box = b.gameObject().AddComponent<platform::BoxCollider2D>();
      box->SetSize({2.0f, 2.0f});
      box->SetTrigger(true);
      b.m_ReleaseOnlyWhenEmtpy = releaseOnlyWhenEmpty;
    });
  }
  platform::RigidBody2D& Crate(glm::vec2 at) {
    platform::SceneObject* object = platform::SceneManager::CreateObject("Crate");
    object->transform().SetPosition(glm::vec3(at, 0.0f));
    auto* body = object->AddComponent<platform::RigidBody2D>();
    // Weightless, so a crate stays where it was put while the steps run.
    body->SetGravityScale(0.0f);
    object->AddComponent<platform::BoxCollider2D>()->SetSize({0.3f, 0.3f});
    return *body;
  }
  // Sets the crate down at its new place without passing through the space between, then runs two
  // steps in which the zone can notice the entry or exit.
  void Move(platform::RigidBody2D& body, glm::vec2 to) {
    body.SetPosition(to);
    body.transform().SetPosition(glm::vec3(to, 0.0f));
    Steps(2);
  }
};

TEST_F(TriggerButtonTest, WaitingForEmptyItStaysPressedWhileOneOfTwoRemains) {
  struct Case {
    const char* what;
    bool onlyWhenEmpty;
    bool pressedWithOneLeft;
  };
  for (const Case c : {Case{"released only when empty", true, true}, Case{"released at once", false, false}}) {
    SCOPED_TRACE(c.what);
    TriggerButton& zone = Zone(c.onlyWhenEmpty);
    platform::RigidBody2D& a = Crate({5, 0});
    platform::RigidBody2D& b = Crate({-5, 0});
    Move(a, {0.3f, 0});
    // At 0.3 and -0.3, crates 0.3 wide leave a gap of 0.3 between them, so both are inside without
    // pushing each other.
    Move(b, {-0.3f, 0});
    EXPECT_TRUE(zone.IsPressed());
    Move(a, {5, 0});
    // One crate has left and one remains: this is the only point at which the two settings differ.
    EXPECT_EQ(zone.IsPressed(), c.pressedWithOneLeft);
    Move(b, {-5, 0});
    EXPECT_FALSE(zone.IsPressed());
    // The next case builds its zone at the same place, so this zone and its crates go first. The
    // casts give the list a single element type.
    for (platform::Component* gone : {static_cast<platform::Component*>(&zone), static_cast<platform::Component*>(&a),
                                      static_cast<platform::Component*>(&b)})
      platform::Destroy(gone->gameObject());
    Steps(1);
  }
}

TEST_F(TriggerButtonTest, WhatIsDestroyedInsideCountsAsGone) {
  TriggerButton& zone = Zone(true);
  platform::RigidBody2D& a = Crate({5, 0});
  Move(a, {0, 0});
  ASSERT_TRUE(zone.IsPressed());
  // The crate goes without ever moving out of the zone.
  platform::Destroy(a.gameObject());
  Steps(2);
  EXPECT_FALSE(zone.IsPressed());
  // An entry left behind would keep a zone that waits for empty pressed for good.
  EXPECT_TRUE(zone.m_EnteredObjects.empty());
}

}  // namespace
}  // namespace structuretest
