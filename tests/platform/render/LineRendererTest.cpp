/// @file The line renderer: world or local points, colours, scrolling and bad indices.
#include "platform/render/components/LineRenderer.h"

#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"
#include "platform/time/Time.h"

#include "platform/render/RenderSceneFixture.h"

namespace platform {
namespace {

// Checks the line renderer partly by rendering and reading the vertices the null device recorded,
// partly by calling the component alone and reading back its state or the log. AddLine gives each
// test the same line, from x = 0 to x = 2 and 0.5 wide, so the expected numbers follow from that
// shape. A test that changes a field must render again before it looks, because the device is
// asked for its last draw list.
class LineRendererTest : public RenderSceneFixture {
 protected:
  LineRenderer* AddLine(glm::vec3 at) {
    SceneObject* object = CreateObject("line");
    object->transform().SetPosition(at);
    LineRenderer* line = object->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {2, 0, 0}});
    line->m_Width = 0.5f;
    return line;
  }
};

TEST_F(LineRendererTest, WorldOrLocalPoints) {
  // Wide enough to see both places of the line: what a camera cannot see is not drawn.
  AddCamera({5, 0})->m_OrthographicSize = 20.0f;
  // The object stands at x = 10 but its first point is at x = 0, so the left edge is 0 for world
  // points and 0 + 10 for local ones.
  LineRenderer* line = AddLine({10, 0, 0});
  m_Stage.Render();
  EXPECT_NEAR(Bounds(0, 4).x, 0.0f, 1e-5f) << "world points ignore the object's position";
  line->m_UseWorldSpace = false;
  m_Stage.Render();
  EXPECT_NEAR(Bounds(0, 4).x, 10.0f, 1e-5f) << "local points move with the object";
  // Bounds gives (min x, min y, max x, max y), so w is the top edge: 0 + 0.5 / 2.
  EXPECT_NEAR(Bounds(0, 4).w, 0.25f, 1e-5f) << "half the width above the line";
}

TEST_F(LineRendererTest, ColourKeysReplaceStartAndEnd) {
  AddCamera();
  LineRenderer* line = AddLine({0, 0, 0});
  line->m_StartColor = Color(1, 0, 0, 1);
  line->m_EndColor = Color(0, 0, 1, 1);
  m_Stage.Render();
  EXPECT_EQ(m_Device.LastDrawList().vertices.at(0).color, PackPremultiplied({1, 0, 0, 1}));
  // The red and blue ends stay set, so green shows that the keys win.
  line->m_ColorKeys = {{0.0f, Color(0, 1, 0, 1)}, {1.0f, Color(0, 1, 0, 1)}};
  m_Stage.Render();
  EXPECT_EQ(m_Device.LastDrawList().vertices.at(0).color, PackPremultiplied({0, 1, 0, 1}));
}

TEST_F(LineRendererTest, TextureScrollsWithGameTime) {
  AddCamera();
  LineRenderer* line = AddLine({0, 0, 0});
  line->m_TextureScrollSpeed = {0.5f, 0.0f};
  // Speed times time: 0.5 × 3 = 1.5, added to u = 0 at the line's start.
  Time::time = 3.0f;
  m_Stage.Render();
  EXPECT_FLOAT_EQ(m_Device.LastDrawList().vertices.at(0).uv.x, 1.5f);
  // Time is global, so it is put back for the tests that follow.
  Time::Reset();
}

TEST_F(LineRendererTest, PositionsOutOfRangeAreReported) {
  LineRenderer* line = AddLine({0, 0, 0});
  LogCapture log;
  line->SetPosition(2, {1, 1, 1});
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "position 2 is outside its 2 points"));
  EXPECT_EQ(line->GetPosition(-1), glm::vec3(0.0f));
  // Index 2 was one past the end of two points; with three it is the last valid one.
  line->SetPositionCount(3);
  line->SetPosition(2, {1, 1, 1});
  EXPECT_EQ(line->GetPosition(2), glm::vec3(1, 1, 1));
}

TEST_F(LineRendererTest, FieldsLoadFromJson) {
  LineRenderer* line = AddLine({0, 0, 0});
  LogCapture log;
  FieldList::FromJson(*line, nlohmann::json::parse(R"({
    "m_Positions": [[0, 0, 0], [1, 2, 0], [3, 0, 0]],
    "m_TextureMode": "Tile",
    "m_ColorKeys": [{"time": 0, "color": "#FF000080"}, {"time": 1, "color": "#0000FF"}]
  })"));
  EXPECT_EQ(log.Count(LogLevel::WARNING), 0);
  EXPECT_EQ(line->positionCount(), 3);
  EXPECT_EQ(line->m_TextureMode, LineTextureMode::TILE);
  ASSERT_EQ(line->m_ColorKeys.size(), 2u);
  // The alpha digits 80 are hexadecimal, 128 of 255.
  EXPECT_NEAR(line->m_ColorKeys[0].color.a, 128.0f / 255.0f, 1e-6f);
}

}  // namespace
}  // namespace platform
