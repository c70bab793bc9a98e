/*
 * Checks trigger circles that act on a node resting in them: the node must be linked, have a
 * dynamic body and be on the watched layer, and a catch then disables the area. The scene tests
 * put a frozen base at the origin, usually drop a node 1.5 away so that it links, and add one
 * area, whose catches during the following steps are counted in m_Effects. The dispensing kind
 * also hands its stock to the caught node and keeps its previews in line with what is left. The
 * last test runs no steps: it loads dispensers from JSON and reads back their maximum.
 */
#include "PlacementFixture.h"

#include "platform/physics/body/RigidBody2D.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/TemplateJson.h"
#include "structure/accessories/AccessoryDispenser.h"
#include "structure/accessories/AccessoryDispenserGPE.h"
#include "structure/accessories/GPESnap.h"
#include "structure/accessories/NodeAccessory.h"

namespace structuretest {
namespace {

constexpr int c_AreaLayer = 11;

class SnapAreaTest : public PlacementFixture {
 protected:
  /// A catch circle of radius 0.5 at `at` on a layer of its own, looking for nodes on `nodeLayer`.
  template <class T = GPESnap>
  T& Area(glm::vec3 at, int nodeLayer, int maxQuantity = 0, bool withTemplate = true) {
    // The area hangs under a parent of its own, so a test can remove both by destroying the
    // parent.
    platform::SceneObject* parent = platform::SceneManager::CreateObject("Level");
    platform::SceneObject* object =
        platform::SceneManager::CreateObject("SnapArea", &parent->transform());
    object->SetLayer(c_AreaLayer);
    object->transform().SetPosition(at);
    auto* collider = object->AddComponent<platform::CircleCollider2D>();
    collider->SetRadius(0.5f);
    collider->SetTrigger(true);
    // The fields below are filled in after the component is added but before any step runs, so
    // Start already finds the template and the maximum.
    T* area = object->AddComponent<T>();
    area->m_NodesLayer = platform::LayerMask::Of(nodeLayer);
    // Only the dispenser has these fields, so the branch must be dropped at compile time for a
    // plain GPESnap; maxQuantity and withTemplate have no effect there.
    if constexpr (std::is_same_v<T, AccessoryDispenserGPE>) {
      m_Accessory = platform::SceneObject::CreateTemplate("Balloon");
      if (withTemplate) m_Accessory->AddComponent<NodeAccessory>();
      area->m_AccessoryPrefab = TemplateAsset(m_Accessory);
      area->m_MaxQuantity = maxQuantity;
    }
    m_Token = area->OnApplyEffect.Subscribe([this] { ++m_Effects; });
    return *area;
  }

  std::shared_ptr<platform::SceneObject> m_Accessory;
  platform::SignalToken m_Token;
  // One fixture object serves a whole test, so a test that loops over cases has to zero this
  // between them.
  int m_Effects = 0;
};

TEST_F(SnapAreaTest, ALinkedDynamicNodeIsAppliedOnceAndTheAreaSwitchesOff) {
  BallManager& manager = Floating();
  Base(manager, 0.0f, 0.0f);
  Ball& node = *manager.GetBall(Drop(manager, 1.5f, 0.0f));
  ASSERT_TRUE(node.m_IsLinked);
  ASSERT_EQ(node.RB()->bodyType(), platform::RigidbodyType2D::DYNAMIC);

  // The centre is 0.2 above the node, well within the radius of 0.5, so the node is already inside
  // when the area appears.
  GPESnap& area = Area({1.5f, 0.2f, 0.0f}, node.gameObject().GetLayer());
  Steps(5);
  EXPECT_EQ(m_Effects, 1) << "applied once, however many steps the node stays";
  EXPECT_FALSE(area.enabled()) << "the area switched itself off";
  EXPECT_GE(area.m_TempCollCount, 1);
  EXPECT_LE(area.m_TempCollCount, GPESnap::c_MaxCaughtColliders);
}

TEST_F(SnapAreaTest, DraggedUnlinkedOrFarNodesAndOtherLayersAreIgnored) {
  struct Case {
    const char* name;
    bool linked;
    bool kinematic;
    bool otherLayer;
    float areaX;
  };
  // The last four rows each break a single condition, while the dragged node is both unlinked and
  // kinematic. In the last row the area is 1.5 from the node, more than the two radii together
  // (0.5 + 0.25).
  for (const Case& c : std::vector<Case>{{"dragged", false, true, false, 9.0f},
                                          {"linked but kinematic", true, true, false, 1.5f},
                                          {"unlinked, dynamic", false, false, false, 9.0f},
                                          {"another layer", true, false, true, 1.5f},
                                          {"outside the circle", true, false, false, 3.0f}}) {
    BallManager& manager = Floating();
    Base(manager, 0.0f, 0.0f);
    Ball* node = nullptr;
    if (c.linked) {
      node = manager.GetBall(Drop(manager, 1.5f, 0.0f));
      ASSERT_TRUE(node->m_IsLinked) << c.name;
    } else {
      // Created and moved but never validated, the node stays as it is during a drag; at x = 9 it
      // is also far from the base.
      const int index = manager.CreateBall({9.0f, 0.0f, 0.0f}, true);
      manager.SetBallPosition(index, {9.0f, 0.0f, 0.0f}, true, ECheckLinkType::NORMAL);
      node = manager.GetBall(index);
    }
    ASSERT_NE(node, nullptr) << c.name;
    // A linked node is already dynamic after its drop; an unlinked one must be switched by hand,
    // so that the missing link is the only reason to ignore it.
    if (!c.kinematic && !c.linked) node->RB()->SetBodyType(platform::RigidbodyType2D::DYNAMIC);
    if (c.kinematic) node->RB()->SetBodyType(platform::RigidbodyType2D::KINEMATIC);
    // The area watches the layer next to the node's, so the node is inside the circle but not in
    // the mask.
    const int layer = node->gameObject().GetLayer() + (c.otherLayer ? 1 : 0);
    GPESnap& area = Area({c.areaX, 0.0f, 0.0f}, layer);
    Steps(3);
    EXPECT_EQ(m_Effects, 0) << c.name;
    EXPECT_TRUE(area.enabled()) << c.name;
    // This comes before the helper because the helper runs the frame that ends the case; the area
    // must not be left over for the next one.
    platform::Destroy(area.transform().parent()->gameObject());
    DestroyManagerAndNodes(manager);
    m_Effects = 0;
  }
}

TEST_F(SnapAreaTest, ADispensingAreaOfThreeGivesAllThreeToTheFirstNodeAndSwitchesOff) {
  BallManager& manager = Floating();
  Base(manager, 0.0f, 0.0f);
  // The base in slot 0 comes from the same template as the node dropped later, so its layer serves
  // for both.
  const int layer = manager.GetBall(0)->gameObject().GetLayer();
  auto& dispenser = Area<AccessoryDispenserGPE>({1.5f, 0.0f, 0.0f}, layer, 3);
  Steps(1);
  ASSERT_EQ(dispenser.m_Previews.size(), 3u) << "its stock is shown";
  EXPECT_EQ(m_Effects, 0) << "the frozen base is not linked";

  Ball& node = *manager.GetBall(Drop(manager, 1.5f, 0.0f));
  Steps(2);
  EXPECT_EQ(m_Effects, 1);
  ASSERT_EQ(node.m_Accessories.size(), 3u);
  for (const platform::Ref<NodeAccessory>& accessory : node.m_Accessories) {
    EXPECT_EQ(accessory->AttachedBall(), &node);
  }
  EXPECT_EQ(dispenser.DispensedAccessoryCount(), 3);
  EXPECT_TRUE(dispenser.m_Previews.empty()) << "a preview goes with each accessory";
  EXPECT_FALSE(dispenser.gameObject().activeSelf()) << "it has given its three";

  // Switched back on and re-armed, it shows a preview again for each accessory that was lost.
  dispenser.gameObject().SetActive(true);
  // The object and its area component are switched off separately, so both have to be switched on
  // again.
  dispenser.SetEnabled(true);
  // Losing one of three leaves 3 - 1 = 2 dispensed and room for one preview. The other two still
  // count although their node is destroyed as well.
  platform::Destroy(node.m_Accessories[0]->gameObject());
  platform::Destroy(node.gameObject());  // so the area does not catch it at once
  Steps(1);
  EXPECT_EQ(dispenser.DispensedAccessoryCount(), 2);
  EXPECT_EQ(dispenser.m_Previews.size(), 1u);
}

TEST_F(SnapAreaTest, ADispensingAreaWhoseTemplateHoldsNoAccessoryLogsAndStops) {
  BallManager& manager = Floating();
  Base(manager, 0.0f, 0.0f);
  const int layer = manager.GetBall(0)->gameObject().GetLayer();
  // The capture has to exist before the step below, in which the dispenser looks for its accessory
  // and logs the error.
  platform::LogCapture log;
  auto& dispenser = Area<AccessoryDispenserGPE>({1.5f, 0.0f, 0.0f}, layer, 3, false);
  Steps(1);
  EXPECT_TRUE(dispenser.m_Previews.empty());
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "holds no NodeAccessory"));

  Ball& node = *manager.GetBall(Drop(manager, 1.5f, 0.0f));
  Steps(2);  // an endless loop would hang here
  // The effect is signalled for the catch itself, even when nothing could be handed over.
  EXPECT_EQ(m_Effects, 1);
  EXPECT_TRUE(node.m_Accessories.empty());
  EXPECT_EQ(dispenser.DispensedAccessoryCount(), 0);
  EXPECT_TRUE(dispenser.gameObject().activeSelf()) << "it gave nothing, so it stays on";
  EXPECT_FALSE(dispenser.enabled()) << "but its area is off";
}

// Every accessory is an object, and a dispenser makes its whole stock at once (the previews at
// Start, the accessories when a node takes them): an authored maximum is held to the limit.
TEST_F(SnapAreaTest, AnAuthoredMaximumIsHeldToTheLimitForBothDispensers) {
  struct Case {
    const char* type;
    int authored;
    int used;
  };
  // 101 is the first value to be lowered and 100 the last to be kept. The limit works only from
  // above, so -1 passes through unchanged.
  for (const Case c : {Case{"AccessoryDispenser", 1000000000, 100}, Case{"AccessoryDispenserGPE", 1000000000, 100},
                       Case{"AccessoryDispenser", 101, 100}, Case{"AccessoryDispenserGPE", 100, 100},
                       Case{"AccessoryDispenser", 3, 3}, Case{"AccessoryDispenserGPE", -1, -1}}) {
    // A new capture for each case keeps the warning of one row out of the count of the next.
    platform::LogCapture log;
    // The value goes in through the template loader, not straight into the member as in Area,
    // because the limit is applied while loading.
    const nlohmann::json json = {
        {"name", "Dispenser"},
        {"components", {{{"type", c.type}, {"fields", {{"m_MaxQuantity", c.authored}}}}}}};
    const std::shared_ptr<platform::SceneObject> loaded = platform::TemplateJson::FromJson(json, "dispenser.json");
    ASSERT_NE(loaded, nullptr) << c.type;
    // The cast gives both branches of the conditional a common type; pointers to the two dispenser
    // classes would not convert to each other.
    const AccessoryStock* stock = std::string(c.type) == "AccessoryDispenser"
                                      ? static_cast<const AccessoryStock*>(loaded->GetComponent<AccessoryDispenser>())
                                      : loaded->GetComponent<AccessoryDispenserGPE>();
    ASSERT_NE(stock, nullptr) << c.type;
    EXPECT_EQ(stock->m_MaxQuantity, c.used) << c.type << " authored with " << c.authored;
    if (c.used == c.authored) {
      EXPECT_EQ(log.Count(platform::LogLevel::WARNING), 0) << c.type << " " << c.authored << " is kept silently";
    } else {
      // Both kinds report under the name AccessoryDispenser, so the expected text does not use
      // c.type.
      EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING,
                               "AccessoryDispenser 'Dispenser': m_MaxQuantity = " + std::to_string(c.authored) +
                                   " is above 100; using 100"))
          << c.type << " " << c.authored;
    }
  }
}

}  // namespace
}  // namespace structuretest
