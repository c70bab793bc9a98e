/// @file A headless engine with a physics world, node templates built in code and helpers to
/// place and join nodes by hand.
#pragma once

#include "support/EngineFixture.h"

#include "core/shop/ShopManager.h"
#include "core/shop/SkinStructureItemConfig.h"
#include "core/zoning/Darkness.h"
#include "structure/paths/PathNode.h"
#include "structure/paths/Pathfinding.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/BoxCollider2D.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/render/components/ParticleEmitter.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sdk/HapticService.h"
#include "platform/sdk/Services.h"
#include "structure/StructureTypes.h"
#include "structure/links/Link.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace structuretest {

/// Counts the pulses played, by strength.
class RecordingHaptics final : public platform::HapticService {
 public:
  void Play(platform::HapticPulse pulse) override { m_Pulses.push_back(pulse); }
  std::vector<platform::HapticPulse> m_Pulses;
};

/// Pictures of the templates built here.
inline const std::string c_NodeSprite = "node";
inline const std::string c_FrozenSprite = "node-frozen";
inline const std::string c_GoalSprite = "node-goal";
inline const std::string c_LightSprite = "node-light";

/// How a code-built node template is set up.
struct NodeSetup {
  float radius = 0.25f;
  float mass = 1.0f;
  float gravityScale = 1.0f;
  platform::RigidbodyConstraints2D constraints = platform::RigidbodyConstraints2D::NONE;
  bool sticking = false;
};

/// Each test starts from a fresh run: a physics world stepping with the engine, no shop
/// listeners, no darkness, recording haptics, an empty path queue.
class StructureFixture : public platform::testing::EngineFixture {
 protected:
  static constexpr float c_Step = 0.02f;

  void SetUp() override {
    EngineFixture::SetUp();
    platform::LayerMask::ResetLayerNames();
    RegisterStructureTypes();
    ResetRun();
    m_World = std::make_unique<platform::Physics2D>();
    m_Engine.AddStage(*m_World);
    auto haptics = std::make_unique<RecordingHaptics>();
    m_Haptics = haptics.get();
    platform::Services::SetHaptics(std::move(haptics));
  }

  void TearDown() override {
    platform::Engine::ResetGlobals();  // objects leave while the world still exists
    m_Engine.RemoveStage(*m_World);
    m_World.reset();
    ResetRun();
    platform::Services::Reset();
    EngineFixture::TearDown();
  }

  static void ResetRun() {
    ShopManager::EventOnItemSelected().Clear();
    BallManager::OnBallCreated().Clear();
    BallManager::OnBallValidated().Clear();
    Darkness::SetEnabled(false);
    Pathfinding::ClearRequests();
    platform::Resources::Clear();
  }

  /// Runs frames of one physics step each.
  void Steps(int count) { RunFrames(count, c_Step); }
  /// Runs frames of one physics step each until `seconds` of game time have passed.
  void RunSeconds(float seconds) { Steps(static_cast<int>(seconds / c_Step + 0.5f)); }

  /// A link template of the base class, with a line and a flame effect.
  static std::shared_ptr<platform::SceneObject> PlainLinkTemplate() {
    auto root = platform::SceneObject::CreateTemplate("Link");
    Link* link = root->AddComponent<Link>();
    platform::SceneObject* line = root->CreateChild("Line");
    link->m_LineRenderer = line->AddComponent<platform::LineRenderer>();
    platform::SceneObject* fire = root->CreateChild("Fire");
    link->m_FireParticles = fire->AddComponent<platform::ParticleEmitter>();
    return root;
  }

  /// A node template: body, circle, picture, range circle, flames and feedback objects.
  static std::shared_ptr<platform::SceneObject> NodeTemplate(
      const NodeSetup& setup = {}, std::shared_ptr<platform::SceneObject> link = nullptr) {
    auto root = platform::SceneObject::CreateTemplate("Node");
    auto* body = root->AddComponent<platform::RigidBody2D>();
    body->SetMass(setup.mass);
    body->SetGravityScale(setup.gravityScale);
    body->SetConstraints(setup.constraints);
    root->AddComponent<platform::CircleCollider2D>()->SetRadius(setup.radius);
    Ball* ball = root->AddComponent<Ball>();
    ball->m_LinkPrefab = TemplateAsset(link ? link : PlainLinkTemplate());
    ball->m_FrozenSprite = c_FrozenSprite;
    ball->m_GoalSprite = c_GoalSprite;
    ball->m_LightSprite = c_LightSprite;
    ball->m_Sticking = setup.sticking;
    auto* picture = root->CreateChild("Picture")->AddComponent<platform::SpriteRenderer>();
    picture->m_Sprite = c_NodeSprite;
    ball->m_Renderer = picture;
    platform::SceneObject* range = root->CreateChild("Range");
    range->AddComponent<platform::SpriteRenderer>()->m_Sprite = "ring";
    range->SetActive(false);
    ball->m_RangeFeedback = range;
    platform::SceneObject* fire = root->CreateChild("Fire");
    ball->m_FireParticles = fire->AddComponent<platform::ParticleEmitter>();
    for (const char* name : {"Appear", "Disappear", "Placement", "Fever"}) {
      platform::SceneObject* child = root->CreateChild(name);
      child->SetActive(false);
      const std::string which = name;
      if (which == "Appear") ball->m_AppearFeedback = child;
      if (which == "Disappear") ball->m_DisappearFeedback = child;
      if (which == "Placement") ball->m_PlacementFeedback = child;
      if (which == "Fever") ball->m_FeverNode = child;
    }
    return root;
  }

  /// A node manager in the scene using `nodeTemplate` (a default node template when empty).
  BallManager& Manager(std::shared_ptr<platform::SceneObject> nodeTemplate = nullptr) {
    m_NodeTemplate = nodeTemplate ? nodeTemplate : NodeTemplate();
    platform::SceneObject* object = platform::SceneManager::CreateObject("BallManager");
    object->SetActive(false);
    BallManager* manager = object->AddComponent<BallManager>();
    manager->m_BallPrefab = TemplateAsset(m_NodeTemplate);
    object->SetActive(true);
    return *manager;
  }

  /// A node made by the manager at (x, y), then placed the way validation does: dynamic, its
  /// collider on.
  static Ball& Placed(BallManager& manager, float x, float y, bool connected = false) {
    const int index = manager.CreateBall(glm::vec3(x, y, 0.0f), false, false, connected);
    Ball& ball = *manager.GetBall(index);
    ball.RB()->SetBodyType(platform::RigidbodyType2D::DYNAMIC);
    ball.EnableCollider(true);
    return ball;
  }

  /// Joins `newer` to `older` as validation does: the newer node's primary link, the older
  /// node's reverse record, and the path edges both ways.
  static void Join(Ball& newer, Ball& older, bool freeze = false) {
    newer.AddLink(older.transform(), freeze);
    newer.m_PathfindingData->ConnectNode(older.m_PathfindingData);
    older.AddReverseLink(newer.transform(), freeze);
    older.m_PathfindingData->ConnectNode(newer.m_PathfindingData);
  }

  /// A static floor 20 wide whose top is at y = `top`.
  static platform::SceneObject& Ground(float top = 0.0f) {
    platform::SceneObject* ground = platform::SceneManager::CreateObject("Ground");
    ground->transform().SetPosition(glm::vec3(0.0f, top - 0.5f, 0.0f));
    ground->AddComponent<platform::BoxCollider2D>()->SetSize({20.0f, 1.0f});
    return *ground;
  }

  /// A structure skin item tagged as given, its links styled by `links`.
  static Korvan::Shop::Item SkinItem(const std::string& sprite, glm::vec2 size,
                                     std::vector<Korvan::Shop::Label> tags, LinkConfig links = {}) {
    auto config = std::make_shared<SkinStructureItemConfig>();
    config->nodeSprite = sprite;
    config->m_NodeSize = size;
    config->tags = std::move(tags);
    config->linkConfig = std::move(links);
    Korvan::Shop::Item item;
    item.config = config;
    return item;
  }

  std::unique_ptr<platform::Physics2D> m_World;
  std::shared_ptr<platform::SceneObject> m_NodeTemplate;
  RecordingHaptics* m_Haptics = nullptr;
};

}  // namespace structuretest
