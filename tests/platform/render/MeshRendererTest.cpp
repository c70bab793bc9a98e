/// @file The mesh renderer: placement by the transform, and a broken mesh reported once.
#include "platform/render/components/MeshRenderer.h"

#include "platform/log/Log.h"

#include "platform/render/RenderSceneFixture.h"

namespace platform {
namespace {

using MeshRendererTest = RenderSceneFixture;

// Renders a single triangle through the stage and reads back the recorded vertices, first to check
// the object's transform, then to break the mesh data and repair it. The mesh is edited in place
// between frames, so the renderer has to look at the data again on the next Render.
TEST_F(MeshRendererTest, DrawsInItsObjectsSpaceAndReportsABrokenMeshOnce) {
  AddCamera();
  SceneObject* object = CreateObject("hill");
  object->transform().SetPosition({1, 0, 0});
  object->transform().SetLocalScale({2, 2, 1});
  MeshRenderer* mesh = object->AddComponent<MeshRenderer>();
  mesh->m_Mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh->m_Mesh.triangles = {0, 1, 2};
  m_Stage.Render();
  // Scale applies before position: x runs from 0 × 2 + 1 = 1 to 1 × 2 + 1 = 3, and y from 0 to 1 ×
  // 2 = 2.
  EXPECT_EQ(Bounds(0, 3), glm::vec4(1, 0, 3, 2));

  LogCapture log;
  // Three vertices allow indices 0 to 2, so index 3 is one past the end.
  mesh->m_Mesh.triangles = {0, 1, 3};
  m_Stage.Render();
  m_Stage.Render();
  EXPECT_EQ(log.Count(LogLevel::WARNING), 1) << "reported once, not every frame";
  EXPECT_TRUE(m_Device.LastDrawList().vertices.empty());
  // The fourth vertex makes index 3 valid without touching the triangles. All four vertices are
  // then sent, though the triangle uses three.
  mesh->m_Mesh.vertices.push_back({1, 1, 0});
  m_Stage.Render();
  EXPECT_EQ(m_Device.LastDrawList().vertices.size(), 4u) << "fixed data draws again";
}

}  // namespace
}  // namespace platform
