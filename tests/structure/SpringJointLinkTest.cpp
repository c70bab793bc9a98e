/*
 * Checks SpringJointLink on the smallest possible structure, two nodes and one spring. Build()
 * makes a manager, freezes A, places B and joins them, so B's first link is the primary that owns
 * the joint and A's first link is the reverse record. The tests then step the physics or raise a
 * skin event and read the joint, the load direction, the squared break limit and the renderers. A
 * test that builds more than once resets the engine globals in between, which removes the earlier
 * pair and makes old references to it invalid.
 */
#include "LinkTemplates.h"
#include "StructureFixture.h"

#include "core/abtests/ABTestManager.h"
#include "core/abtests/ABTestSet.h"
#include "platform/physics/joints/SpringJoint2D.h"
#include "platform/render/components/MeshRenderer.h"

#include <glm/geometric.hpp>

namespace structuretest {
namespace {

/// A frozen anchor A at the origin and a node B one unit above it (resting on the spring,
/// squeezing it) or below it (hanging from it, stretching it); B is joined to A.
class SpringJointLinkTest : public StructureFixture {
 protected:
  // The current A/B set is static, so one left behind would change how links look in later tests.
  void TearDown() override {
    ABTestManager::m_CurrentTest.reset();
    StructureFixture::TearDown();
  }

  SpringJointLink& Build(const SpringSetup& setup, bool hanging, float mass = 1.0f) {
    m_Manager = &Manager(NodeTemplate({.mass = mass}, SpringLink(setup)));
    m_A = &Placed(*m_Manager, 0.0f, 0.0f);
    // With A held in place, the load on the spring comes from B alone.
    m_A->Freeze(true, false);
    m_B = &Placed(*m_Manager, 0.0f, hanging ? -1.0f : 1.0f);
    // B is passed as the newer node, which is what puts the primary link in its m_Links[0].
    Join(*m_B, *m_A);
    return *dynamic_cast<SpringJointLink*>(m_B->m_Links[0].Get());
  }

  /// A structure skin whose links take a material of their own, their texture repeated.
  static Korvan::Shop::Item TiledLinkSkin() {
    // Mode 1 reaches the line renderer as LineTextureMode::TILE, which differs from the STRETCH
    // that a frozen line must keep.
    return SkinItem("star", {0.5f, 0.5f}, {Korvan::Shop::Label::Structure},
                    {.material = std::make_shared<platform::Material>(), .mode = 1});
  }

  BallManager* m_Manager = nullptr;
  Ball* m_A = nullptr;
  Ball* m_B = nullptr;
};

TEST_F(SpringJointLinkTest, ThePrimarySpringsItsNodeToTheOther) {
  SpringJointLink& link = Build({.frequency = 3.0f, .damping = 0.4f}, true);
  auto& secondary = *dynamic_cast<SpringJointLink*>(m_A->m_Links[0].Get());
  ASSERT_NE(link.Joint(), nullptr);
  EXPECT_EQ(link.Joint()->attachedRigidbody(), m_B->RB());
  EXPECT_EQ(link.Joint()->connectedBody(), m_A->RB());
  EXPECT_FLOAT_EQ(link.Joint()->frequency(), 3.0f);
  EXPECT_FLOAT_EQ(link.Joint()->dampingRatio(), 0.4f);
  EXPECT_TRUE(link.Joint()->autoConfigureDistance()) << "no fixed length: measured when made";
  // A single joint holds the pair; the reverse record has none of its own.
  EXPECT_EQ(secondary.Joint(), nullptr);
}

TEST_F(SpringJointLinkTest, LimitsBreakOnTheSideTheLoadIsOn) {
  // Limits are forces, and the load's direction picks which one counts. A 0 on both sides turns
  // breaking off, but a 0 beside a non-zero limit is a real limit of zero: stretch 0 with squish
  // 10 breaks as soon as the node hangs.
  struct LimitCase {
    std::string name;
    float stretch;
    float squish;
    bool hanging;
    bool breaks;
  };
  // A 1 kg node loads the spring with about 9.8 N either way.
  const std::vector<LimitCase> cases = {
      {"both limits 0 never break, hanging", 0.0f, 0.0f, true, false},
      {"both limits 0 never break, resting", 0.0f, 0.0f, false, false},
      {"stretch 0 breaks under any stretch", 0.0f, 10.0f, true, true},
      {"squeezed below its squish limit of 10 holds", 0.0f, 10.0f, false, false},
      {"squeezed over a squish limit of 5 breaks", 100.0f, 5.0f, false, true},
      {"stretched under a stretch limit of 12 holds", 12.0f, 0.0f, true, false},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous row's nodes while the physics world stays; Build() then sets m_Manager,
    // m_A and m_B anew.
    platform::Engine::ResetGlobals();
    SpringJointLink& link =
        Build({.stretch = c.stretch, .squish = c.squish, .breakDelay = 0.3f}, c.hanging);
    // A Ref turns false when the link is destroyed, whereas the plain reference could no longer be
    // used.
    const platform::Ref<SpringJointLink> ref(link);
    // Ten steps of 0.02 s make 0.2 s, short of the 0.3 s break delay; the next 40 bring the total
    // to 1 s, well past it.
    Steps(10);
    EXPECT_TRUE(ref) << "not before the delay";
    Steps(40);
    EXPECT_EQ(!ref, c.breaks);
    if (c.breaks) {
      EXPECT_TRUE(m_B->m_PathfindingData->m_ConnectedNodes.empty());
      EXPECT_FALSE(m_A->m_Links[0]) << "the secondary follows its primary";
    }
  }
}

TEST_F(SpringJointLinkTest, ASqueezeReadsTheSquishLimitAndAStretchTheStretchLimit) {
  SpringJointLink& resting = Build({.stretch = 30.0f, .squish = 20.0f}, false);
  Steps(20);
  EXPECT_EQ(resting.m_StressDir, 1);
  // The limit is stored squared: a squeeze picks squish, 20 * 20 = 400, and the hanging case below
  // picks stretch, 30 * 30 = 900. The node's weight of about 9.8 N is under both.
  EXPECT_FLOAT_EQ(resting.m_SqrBreakForce, 400.0f);

  platform::Engine::ResetGlobals();
  SpringJointLink& hanging = Build({.stretch = 30.0f, .squish = 20.0f}, true);
  Steps(20);
  EXPECT_EQ(hanging.m_StressDir, -1);
  EXPECT_FLOAT_EQ(hanging.m_SqrBreakForce, 900.0f);
}

TEST_F(SpringJointLinkTest, HalvingTheGravityHalvesTheEffectiveLimit) {
  SpringJointLink& link = Build({.stretch = 30.0f, .squish = 20.0f}, true);
  // Gravity changes after the link was built, so the limit has to be worked out again while
  // stepping. Half gravity turns the stretch limit of 30 into 15, stored as 225.
  m_Manager->SetGravity(0.5f);
  Steps(5);
  EXPECT_FLOAT_EQ(m_B->RB()->gravityScale(), 0.5f);
  EXPECT_FLOAT_EQ(std::sqrt(link.m_SqrBreakForce), 15.0f);
}

TEST_F(SpringJointLinkTest, FreezingStopsTheSpringAndKeepsTheFrozenLookThroughSkinChanges) {
  // Both limits at 0 keep the link from breaking before it is frozen.
  SpringJointLink& link = Build({.stretch = 0.0f, .squish = 0.0f}, true);
  Steps(2);
  link.FreezeLink();
  EXPECT_TRUE(m_A->IsFrozen());
  EXPECT_TRUE(m_B->IsFrozen());
  ASSERT_NE(link.Joint(), nullptr);
  // The joint is kept but disabled, so it no longer pulls on the two frozen nodes.
  EXPECT_FALSE(link.Joint()->enabled());
  const std::shared_ptr<platform::Material> frozen = link.m_FrozenMat;
  EXPECT_EQ(link.m_LineRenderer->sharedMaterial(), frozen);

  const Korvan::Shop::Item skin = TiledLinkSkin();
  ShopManager::EventOnItemSelected().Invoke(&skin);
  // Several steps follow the event, so a restyle applied later in an update would be caught too.
  Steps(5);
  EXPECT_EQ(link.m_LineRenderer->sharedMaterial(), frozen) << "a frozen link is not restyled";
  EXPECT_EQ(link.m_LineRenderer->m_TextureMode, platform::LineTextureMode::STRETCH);
}

TEST_F(SpringJointLinkTest, AnUnfrozenLinkTakesTheSkinsMaterialAndTextureMode) {
  SpringJointLink& link = Build({}, true);
  const Korvan::Shop::Item skin = TiledLinkSkin();
  ShopManager::EventOnItemSelected().Invoke(&skin);
  const auto& config = dynamic_cast<const SkinStructureItemConfig&>(*skin.config);
  EXPECT_EQ(link.m_LineRenderer->sharedMaterial(), config.linkConfig.material);
  EXPECT_EQ(link.m_LineRenderer->m_TextureMode, platform::LineTextureMode::TILE);
}

TEST_F(SpringJointLinkTest, TheThreeDLookDrawsAMeshAlongTheLinkInsteadOfTheLine) {
  auto set = std::make_shared<ABTestSet>();
  set->m_3DMode.m_Active = true;
  // Set before Build(), and cleared before the second one below, so each link lives under a single
  // look from its creation.
  ABTestManager::m_CurrentTest = set;
  SpringJointLink& link = Build({.stretch = 50.0f, .squish = 50.0f, .mesh = true}, true);
  Steps(3);
  platform::Transform& mesh = *link.m_3DMesh;
  EXPECT_TRUE(mesh.gameObject().activeSelf());
  EXPECT_FALSE(link.m_LineRenderer->enabled());
  const glm::vec3 a = m_A->transform().position();
  const glm::vec3 b = m_B->transform().position();
  EXPECT_NEAR(glm::distance(mesh.position(), (a + b) * 0.5f), 0.0f, 1e-4f);
  // The mesh is centred between the nodes and its local y scale equals their distance, so it spans
  // the link from end to end.
  EXPECT_NEAR(mesh.localScale().y, glm::distance(a, b), 1e-4f);
  const glm::vec3 up = mesh.TransformDirection({0.0f, 1.0f, 0.0f});
  // Both vectors have length 1, so a dot product of 1 means the same direction. B hangs below A,
  // so the mesh's up axis points up towards A.
  EXPECT_NEAR(glm::dot(up, glm::normalize(a - b)), 1.0f, 1e-4f) << "from B (first) to A";
  EXPECT_LT(link.m_3DMeshRenderer->m_Color.g, 1.0f) << "the load tints the mesh";
  link.FreezeLink();
  EXPECT_EQ(link.m_3DMeshRenderer->sharedMaterial(), link.m_3DFrozenMat);

  ABTestManager::m_CurrentTest.reset();
  platform::Engine::ResetGlobals();
  SpringJointLink& flat = Build({.mesh = true}, true);
  Steps(1);
  EXPECT_FALSE(flat.m_3DMesh->gameObject().activeSelf()) << "without the A/B look: the line";
  EXPECT_TRUE(flat.m_LineRenderer->enabled());
}

}  // namespace
}  // namespace structuretest
