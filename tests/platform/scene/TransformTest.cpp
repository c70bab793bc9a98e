/*
 * Checks the transform hierarchy: conversion between local and world poses, reparenting, change
 * tracking by version number, child order and refused moves. Tests set values through local or
 * world setters and read the result from the other side. The expected numbers follow from applying
 * the parent's scale, then its rotation, then its position. Poses are compared with small
 * tolerances, as they pass through float trigonometry.
 */
#include "SceneFixture.h"

#include <glm/gtc/quaternion.hpp>

namespace platform::testing {
namespace {

class TransformTest : public SceneFixture {};

glm::quat AboutZ(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " component " << i;
  }
}

// q and -q are the same rotation, so the dot product of matching unit quaternions may be 1 or -1;
// the absolute value accepts both.
void ExpectSameRotation(glm::quat actual, glm::quat expected, const std::string& what) {
  EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f) << what;
}

// The defaults form the identity pose, so a row may leave out trailing values: {{0, 3, 0}, 30}
// keeps a scale of 1.
struct Pose {
  glm::vec3 position{0.0f};
  float rotationZ = 0.0f;
  glm::vec3 scale{1.0f};
};

struct ReparentCase {
  const char* name;
  Pose grandparent;
  Pose parent;  // local to the grandparent
  Pose child;   // world, before reparenting
};

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseWhenAsked) {
  // Rows with an unequal parent scale keep every rotation at 0. A rotated child under such a
  // parent would need shear, which a position, rotation and scale cannot hold, so its world pose
  // could not be kept exactly.
  const std::vector<ReparentCase> cases = {
      {"identity parent", {}, {}, {{1, 2, 0}, 10, {1, 1, 1}}},
      {"moved parent", {}, {{5, -3, 0}}, {{1, 2, 0}, 10, {1, 1, 1}}},
      {"rotated parent", {}, {{0, 0, 0}, 90}, {{1, 2, 0}, 30, {1, 1, 1}}},
      {"uniformly scaled parent", {}, {{0, 0, 0}, 0, {2, 2, 2}}, {{1, 2, 0}, 45, {3, 3, 3}}},
      {"moved, rotated and scaled parent",
       {},
       {{4, 1, 0}, 135, {0.5f, 0.5f, 0.5f}},
       {{-2, 7, 0}, 300, {1, 2, 1}}},
      {"non-uniformly scaled parent, unrotated child",
       {},
       {{1, 1, 0}, 0, {2, 0.5f, 1}},
       {{3, 3, 0}, 0, {1, 4, 1}}},
      {"mirrored parent", {}, {{0, 0, 0}, 0, {-1, 1, 1}}, {{2, 1, 0}, 0, {1, 1, 1}}},
      {"nested rotated and scaled ancestors",
       {{1, 0, 0}, 45, {2, 2, 2}},
       {{0, 3, 0}, 30},
       {{-1, -1, 0}, 200, {0.5f, 0.5f, 0.5f}}},
  };
  for (const ReparentCase& c : cases) {
    ResetAll();
    Transform& grandparent = CreateObject("grandparent")->transform();
    grandparent.SetLocalPosition(c.grandparent.position);
    grandparent.SetLocalRotation(AboutZ(c.grandparent.rotationZ));
    grandparent.SetLocalScale(c.grandparent.scale);
    Transform& parent = CreateObject("parent", &grandparent)->transform();
    parent.SetLocalPosition(c.parent.position);
    parent.SetLocalRotation(AboutZ(c.parent.rotationZ));
    parent.SetLocalScale(c.parent.scale);
    Transform& child = CreateObject("child")->transform();
    child.SetPosition(c.child.position);
    child.SetRotationZ(c.child.rotationZ);
    // The child is still at the root here, where local and world scale are the same, so this sets
    // its world scale.
    child.SetLocalScale(c.child.scale);

    // Keeping the world pose is the default. In the uniformly scaled row the parent's scale of 2
    // turns the child's local position into (0.5, 1, 0) and its local scale into 1.5, while the
    // world values stay (1, 2, 0) and 3.
    child.SetParent(&parent);
    ASSERT_EQ(child.parent(), &parent) << c.name;
    ExpectNear(child.position(), c.child.position, std::string(c.name) + ": position under parent");
    ExpectSameRotation(child.rotation(), AboutZ(c.child.rotationZ),
                       std::string(c.name) + ": rotation");
    ExpectNear(child.lossyScale(), c.child.scale, std::string(c.name) + ": scale under parent");

    // The way back must work out the local values anew: in that same row the local scale goes from
    // 1.5 to 3 again.
    child.SetParent(nullptr);
    ExpectNear(child.position(), c.child.position, std::string(c.name) + ": position back at root");
    ExpectNear(child.localScale(), c.child.scale, std::string(c.name) + ": scale back at root");
    EXPECT_NEAR(child.rotationZ(), c.child.rotationZ, 1e-3f) << c.name << ": rotation back at root";
  }
}

TEST_F(TransformTest, ReparentingWithoutKeepingTheWorldPoseKeepsTheLocalOne) {
  Transform& parent = CreateObject("parent")->transform();
  parent.SetPosition({10, 0, 0});
  parent.SetRotationZ(90);
  Transform& child = CreateObject("child")->transform();
  child.SetLocalPosition({1, 0, 0});
  child.SetParent(&parent, false);
  ExpectNear(child.localPosition(), {1, 0, 0}, "local position");
  // The kept local (1, 0, 0) is now read in the parent's frame: turned by 90 degrees it is (0, 1,
  // 0), and adding (10, 0, 0) gives (10, 1, 0).
  ExpectNear(child.position(), {10, 1, 0}, "world position follows the parent");
}

TEST_F(TransformTest, PointsAndDirectionsConvertBothWays) {
  Transform& parent = CreateObject("parent")->transform();
  parent.SetPosition({2, 3, 0});
  parent.SetRotationZ(90);
  parent.SetLocalScale({2, 2, 2});
  Transform& child = CreateObject("child", &parent)->transform();
  child.SetLocalPosition({1, 0, 0});

  // Local (1, 0, 0) scaled by 2 is (2, 0, 0), turned by 90 degrees (0, 2, 0), and moved by (2, 3,
  // 0) it is (2, 5, 0).
  ExpectNear(child.position(), {2, 5, 0}, "child world position");
  ExpectNear(parent.TransformPoint({1, 0, 0}), {2, 5, 0}, "TransformPoint");
  ExpectNear(parent.InverseTransformPoint({2, 5, 0}), {1, 0, 0}, "InverseTransformPoint");
  // Points take scale, rotation and position; vectors take scale and rotation; directions take
  // rotation alone. The same (1, 0, 0) therefore becomes (2, 5, 0), (0, 2, 0) or (0, 1, 0).
  ExpectNear(parent.TransformDirection({1, 0, 0}), {0, 1, 0}, "directions ignore scale");
  ExpectNear(parent.InverseTransformDirection({0, 1, 0}), {1, 0, 0}, "InverseTransformDirection");
  ExpectNear(parent.TransformVector({1, 0, 0}), {0, 2, 0}, "vectors are scaled");
  // glm stores matrices by column, so index 3 is the last column, which holds the translation.
  ExpectNear(glm::vec3(parent.localToWorldMatrix()[3]), {2, 3, 0}, "matrix translation");
}

TEST_F(TransformTest, RotationZReadsInZeroTo360) {
  Transform& transform = CreateObject("o")->transform();
  // Pairs of the angle set and the angle read. A negative angle wraps upwards, so -90 reads as
  // 270, and whole turns are dropped, so 450 reads as 90.
  const std::vector<std::pair<float, float>> cases = {
      {0, 0}, {90, 90}, {-90, 270}, {450, 90}, {359, 359}};
  for (const auto& [set, expected] : cases) {
    transform.SetRotationZ(set);
    EXPECT_NEAR(transform.rotationZ(), expected, 1e-3f) << "after SetRotationZ(" << set << ")";
    EXPECT_NEAR(transform.eulerAngles().z, expected, 1e-3f) << "eulerAngles after " << set;
  }
}

TEST_F(TransformTest, WorldVersionChangesWhenAnAncestorMoves) {
  Transform& root = CreateObject("root")->transform();
  Transform& middle = CreateObject("middle", &root)->transform();
  Transform& leaf = CreateObject("leaf", &middle)->transform();
  Transform& sibling = CreateObject("sibling", &root)->transform();

  // Versions are compared only for being equal or not: a reader keeps the last one it saw and
  // takes a difference to mean a move.
  std::uint32_t leafVersion = leaf.worldVersion();
  const std::uint32_t siblingVersion = sibling.worldVersion();
  EXPECT_EQ(leaf.worldVersion(), leafVersion) << "reading does not change the version";

  middle.SetLocalPosition({1, 0, 0});
  EXPECT_NE(leaf.worldVersion(), leafVersion) << "a moved parent changes the child's version";
  EXPECT_EQ(sibling.worldVersion(), siblingVersion) << "a sibling subtree is untouched";

  // Two moves of an ancestor with no read in between, then a third after a read.
  leafVersion = leaf.worldVersion();
  root.SetLocalPosition({0, 1, 0});
  root.SetLocalPosition({0, 2, 0});
  // Only a difference from the last value read is required, so two moves with no read between them
  // need not count as two.
  const std::uint32_t afterTwo = leaf.worldVersion();
  EXPECT_NE(afterTwo, leafVersion);
  root.SetLocalRotation(AboutZ(10));
  EXPECT_NE(leaf.worldVersion(), afterTwo) << "every change after a read is seen";

  const std::uint32_t settled = leaf.worldVersion();
  root.SetLocalRotation(AboutZ(10));
  EXPECT_EQ(leaf.worldVersion(), settled) << "setting the same value is not a move";
  // The world pose is kept by default, yet the version must still change, because the leaf now
  // depends on other ancestors.
  leaf.SetParent(&sibling);
  EXPECT_NE(leaf.worldVersion(), settled) << "reparenting is a move";
}

TEST_F(TransformTest, ChildrenKeepTheirOrder) {
  Transform& parent = CreateObject("parent")->transform();
  for (const char* name : {"a", "b", "c"}) CreateObject(name, &parent);
  // c moves from index 2 to 0 and pushes a and b up by one, which gives "cab" and leaves a at
  // index 1.
  parent.GetChild(2)->SetSiblingIndex(0);
  std::string order;
  for (std::size_t i = 0; i < parent.childCount(); ++i)
    order += parent.GetChild(i)->gameObject().GetName();
  EXPECT_EQ(order, "cab");
  EXPECT_EQ(parent.GetChild(1)->GetSiblingIndex(), 1);
  // After the reordering, child 0 is c, so d is reached by the path "c/d".
  CreateObject("d", parent.GetChild(0));
  ASSERT_NE(parent.Find("c/d"), nullptr);
  EXPECT_EQ(parent.Find("c/d")->gameObject().GetName(), "d");
  // Each step of the path looks only among the children of the step before, so d is not found
  // under a.
  EXPECT_EQ(parent.Find("a/d"), nullptr);
}

TEST_F(TransformTest, ImpossibleReparentingIsLoggedAndIgnored) {
  Transform& parent = CreateObject("parent")->transform();
  Transform& child = CreateObject("child", &parent)->transform();
  std::shared_ptr<SceneObject> stencil = SceneObject::CreateTemplate("stencil");
  LogCapture log;
  // This would close a loop in which each of the two is the other's ancestor, and a walk up to the
  // root would never end.
  parent.SetParent(&child);
  EXPECT_EQ(parent.parent(), nullptr) << "an object cannot move under its own child";
  child.SetParent(&stencil->transform());
  EXPECT_EQ(child.parent(), &parent) << "a scene object cannot move into a template";
  EXPECT_EQ(log.Count(LogLevel::ERROR), 2);
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDisablesComponents) {
  SceneObject* inactive = CreateObject("inactive");
  inactive->SetActive(false);
  SceneObject* object = CreateObject("object");
  AddProbe(*object, "p");
  TakeTrace();
  // The object's own active flag is untouched; the inactive parent alone switches it off in the
  // hierarchy. Moving back to the root therefore brings OnEnable without another Awake.
  object->transform().SetParent(&inactive->transform());
  EXPECT_FALSE(object->activeInHierarchy());
  object->transform().SetParent(nullptr);
  EXPECT_TRUE(object->activeInHierarchy());
  EXPECT_EQ(TakeTrace(), (Lines{"p.OnDisable", "p.OnEnable"}));
}

}  // namespace
}  // namespace platform::testing
