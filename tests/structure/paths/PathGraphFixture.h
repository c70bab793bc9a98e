/// @file A headless engine with helpers to lay out small path graphs by hand.
#pragma once

#include "support/EngineFixture.h"

#include "structure/paths/PathNode.h"
#include "structure/paths/PathRequest.h"
#include "structure/paths/Pathfinding.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace crowdtest {

/// Each test starts with an empty path queue (the engine reset unloads no scene).
class PathGraphFixture : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Pathfinding::ClearRequests();
  }
  void TearDown() override {
    Pathfinding::ClearRequests();
    EngineFixture::TearDown();
  }

  /// A vertex on a new object named `name` at (x, y, z).
  static platform::Ref<PathNode> Node(const std::string& name, float x, float y, float z = 0.0f) {
    platform::SceneObject* object = platform::SceneManager::CreateObject(name);
    object->transform().SetPosition(glm::vec3(x, y, z));
    return &PathNode::GetOrAdd(*object);
  }

  /// Joins two vertices both ways, as node validation does.
  static void Join(const platform::Ref<PathNode>& a, const platform::Ref<PathNode>& b) {
    a->ConnectNode(b);
    b->ConnectNode(a);
  }

  static void MoveTo(const platform::Ref<PathNode>& node, float x, float y) {
    node->transform().SetPosition(glm::vec3(x, y, 0.0f));
  }

  /// Object names along a path; a destroyed object reads "<gone>".
  static std::vector<std::string> Names(const PathResult& path) {
    std::vector<std::string> names;
    for (const auto& object : path) names.push_back(object ? object->GetName() : "<gone>");
    return names;
  }

  /// Neighbour names in list order; a destroyed neighbour reads "<gone>".
  static std::vector<std::string> NeighbourNames(const PathNode& node) {
    std::vector<std::string> names;
    for (const auto& neighbour : node.m_ConnectedNodes) {
      names.push_back(neighbour ? neighbour->gameObject().GetName() : "<gone>");
    }
    return names;
  }
};

}  // namespace crowdtest
