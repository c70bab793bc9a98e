/// @file A scene with the null device, the built-in pictures and the world render stage.
#pragma once

#include "platform/render/components/Camera.h"
#include "platform/render/components/RenderStage.h"
#include "platform/render/components/SortingLayers.h"
#include "platform/render/device/NullDevice.h"
#include "platform/render/texture/TextureLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {

/// Fresh scene and sorting layers per test; a 540x960 screen; the null device records draws.
class RenderSceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Reset();
    SortingLayers::Reset();
    m_Textures.CreateBuiltIns();
    m_Stage.SetScreenSize({540, 960});
  }
  void TearDown() override {
    SceneManager::Reset();
    SortingLayers::Reset();
  }

  /// An orthographic camera at (x, y, -10) seeing 5 units up and down.
  Camera* AddCamera(glm::vec2 at = {0, 0}, const char* name = "Main Camera") {
    SceneObject* object = CreateObject(name);
    object->transform().SetPosition({at.x, at.y, -10.0f});
    return object->AddComponent<Camera>();
  }

  /// The smallest rectangle holding vertices [first, first + count) of the last list drawn.
  glm::vec4 Bounds(size_t first, size_t count) const {
    const DrawList& list = m_Device.LastDrawList();
    glm::vec4 box{1e9f, 1e9f, -1e9f, -1e9f};
    for (size_t i = first; i < first + count && i < list.vertices.size(); ++i) {
      box.x = std::min(box.x, list.vertices[i].position.x);
      box.y = std::min(box.y, list.vertices[i].position.y);
      box.z = std::max(box.z, list.vertices[i].position.x);
      box.w = std::max(box.w, list.vertices[i].position.y);
    }
    return box;
  }

  NullDevice m_Device;
  TextureLibrary m_Textures{m_Device};
  RenderStage m_Stage{m_Device, m_Textures};
};

}  // namespace platform
