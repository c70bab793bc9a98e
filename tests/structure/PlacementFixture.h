/// @file A node manager with previews, a camera stand-in and helpers to build structures the way
/// the player does (create, move, validate).
#pragma once

#include "StructureFixture.h"

#include "core/abtests/ABTestManager.h"
#include "core/level/LevelPlacement.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/scene/Destroy.h"
#include "structure/links/LinkPreview.h"
#include "structure/manager/StructureCamera.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace structuretest {

/// The camera's visibility rule with a bottom edge the test moves: seen when y ≥ m_Bottom.
class TestView final : public platform::Component, public StructureCamera {
 public:
  bool IsVisble(const platform::Transform& target) const override {
    return target.position().y >= m_Bottom;
  }
  float m_Bottom = -1000.0f;
};

/// What the level manager hears from placement, recorded: the supply spent and the goal link.
class TestLevel final : public platform::Component, public LevelPlacement {
 public:
  void AddBall() override {
    ++m_Spent;
  }
  void ConnectToChief() override {
    ++m_ChiefReports;
    m_Connected = true;
  }
  bool ConnectedToChief() const override { return m_Connected; }
  platform::SceneObject* CurrentLevelObject() const override { return nullptr; }
  int m_Spent = 0;
  int m_ChiefReports = 0;
  bool m_Connected = false;
};

class PlacementFixture : public StructureFixture {
 protected:
  void SetUp() override {
    StructureFixture::SetUp();
    ABTestManager::m_CurrentTest = nullptr;
  }

  void TearDown() override {
    ABTestManager::m_CurrentTest = nullptr;
    StructureFixture::TearDown();
  }

  /// A preview line template.
  static std::shared_ptr<platform::SceneObject> PreviewTemplate() {
    auto root = platform::SceneObject::CreateTemplate("Preview");
    LinkPreview* preview = root->AddComponent<LinkPreview>();
    preview->m_LineRenderer = root->AddComponent<platform::LineRenderer>();
    return root;
  }

  /// A weightless node template with a preview template, so structures stay where they are put.
  static std::shared_ptr<platform::SceneObject> FloatingNode(NodeSetup setup = {}) {
    setup.gravityScale = 0.0f;
    auto node = NodeTemplate(setup);
    node->GetComponent<Ball>()->m_LinkPreviewPrefab = TemplateAsset(PreviewTemplate());
    return node;
  }

  /// A manager over floating nodes.
  BallManager& Floating() { return Manager(FloatingNode()); }

  /// A frozen, connected node validated into the structure without links (the base).
  static int Base(BallManager& manager, float x, float y) {
    const int index = manager.CreateBall(glm::vec3(x, y, 0.0f), false, false, true);
    manager.GetBall(index)->Freeze(true, true);
    manager.ValidateBall(index, false, false, ECheckLinkType::NORMAL, false);
    return index;
  }

  /// A node dragged to (x, y) and released there, as the player does.
  static int Drop(BallManager& manager, float x, float y, bool playerPlaced = false) {
    const int index = manager.CreateBall(glm::vec3(x, y, 0.0f), true);
    manager.SetBallPosition(index, glm::vec3(x, y, 0.0f), true, ECheckLinkType::NORMAL);
    manager.ValidateBall(index, playerPlaced, false, ECheckLinkType::NORMAL, false);
    return index;
  }

  /// Ends one case of a table of scenes: the manager and every node it made leave the scene,
  /// and a frame passes so the next case starts from an empty one.
  void DestroyManagerAndNodes(BallManager& manager) {
    platform::Destroy(manager.gameObject());
    for (const platform::Ref<Ball>& node : manager.m_Balls) {
      if (node) platform::Destroy(node->gameObject());
    }
    Steps(1);
  }

  /// The slots of the last search.
  static std::vector<int> Candidates(const BallManager& manager) {
    return manager.m_LinkBuffer ? *manager.m_LinkBuffer : std::vector<int>{};
  }

  static int ShownPreviews(const BallManager& manager) {
    int shown = 0;
    for (const platform::Ref<LinkPreview>& preview : manager.m_LinkPreviews) {
      if (preview && preview->IsShown()) ++shown;
    }
    return shown;
  }

  /// Links of `ball` whose other end is `other`.
  static int LinksBetween(const Ball& ball, const Ball& other) {
    int count = 0;
    for (const platform::Ref<Link>& link : ball.m_Links) {
      if (link && link->SecondBall() == &other) ++count;
    }
    return count;
  }
};

}  // namespace structuretest
