/// @file Picture renderers: size from pixels per unit, pivot, flips, 9-slice, tint and fields.
#include "platform/render/components/SpriteRenderer.h"

#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

#include "platform/render/RenderSceneFixture.h"

namespace platform {
namespace {

// Places sprites in a scene, renders the stage and reads the vertices and calls of the device's
// last draw list. The drawing tests need a camera before they render, and several change fields
// between two renders to show that the next frame picks them up. AddSprite gives the object and
// its picture the same name. The last test draws nothing and sends the fields through JSON
// instead.
class SpriteRendererTest : public RenderSceneFixture {
 protected:
  SpriteRenderer* AddSprite(const char* picture, glm::vec2 at) {
    SceneObject* object = CreateObject(picture);
    object->transform().SetPosition({at.x, at.y, 0.0f});
    SpriteRenderer* sprite = object->AddComponent<SpriteRenderer>();
    sprite->m_Sprite = picture;
    return sprite;
  }
};

TEST_F(SpriteRendererTest, NaturalSizeIsPixelsOverPixelsPerUnit) {
  AddCamera();
  SpriteRenderer* node = AddSprite("node", {1, 2});  // 128 px at 100 per unit
  m_Stage.Render();
  // 128 px at 100 per unit is 1.28 units, so the centred quad reaches 0.64 each way from (1, 2).
  const glm::vec4 box = Bounds(0, 4);
  EXPECT_NEAR(box.x, 1 - 0.64f, 1e-5f);
  EXPECT_NEAR(box.w, 2 + 0.64f, 1e-5f);
  node->m_PixelsPerUnit = 128;
  node->m_Pivot = {0, 0};
  m_Stage.Render();
  // 128 px at 128 per unit is 1 unit; with the pivot at the left edge the quad runs from x = 1 to
  // 2.
  EXPECT_NEAR(Bounds(0, 4).z, 2.0f, 1e-5f) << "one unit wide from the pivot at the left";
  node->m_Size = {3, 0.5f};
  m_Stage.Render();
  // The pivot is still at the bottom, so the top is 2 + 0.5, whatever the pixels per unit say.
  EXPECT_NEAR(Bounds(0, 4).w, 2.5f, 1e-5f) << "an explicit size wins";
  EXPECT_EQ(m_Device.LastDrawList().calls.at(0).state.texture, m_Textures.Get("node").handle);
}

TEST_F(SpriteRendererTest, TintIsPremultipliedAndClearSpritesAreSkipped) {
  AddCamera();
  SpriteRenderer* sprite = AddSprite("disc", {0, 0});
  sprite->m_Color = Color(1, 0.5f, 0, 0.5f);
  m_Stage.Render();
  EXPECT_EQ(m_Device.LastDrawList().vertices.at(0).color, PackPremultiplied({1, 0.5f, 0, 0.5f}));
  sprite->m_Color.a = 0;
  m_Stage.Render();
  EXPECT_TRUE(m_Device.LastDrawList().vertices.empty()) << "fully transparent: nothing submitted";
}

TEST_F(SpriteRendererTest, FlipMirrorsTextureCoordinates) {
  AddCamera();
  AddSprite("worker", {0, 0})->m_FlipX = true;
  m_Stage.Render();
  // Vertex 0 is the bottom-left corner, where an unflipped picture would have u = 0.
  EXPECT_EQ(m_Device.LastDrawList().vertices.at(0).uv, glm::vec2(1, 0)) << "walks left";
}

TEST_F(SpriteRendererTest, SlicedKeepsCornersAtPictureScale) {
  AddCamera();
  SpriteRenderer* panel = AddSprite("rounded-box", {0, 0});
  panel->m_DrawMode = SpriteDrawMode::SLICED;
  panel->m_Size = {4, 1};
  m_Stage.Render();
  const DrawList& list = m_Device.LastDrawList();
  // Neighbouring cells share their vertices; nine separate quads would need 36.
  EXPECT_EQ(list.vertices.size(), 16u) << "nine quads on a 4x4 grid";
  // Width 4 about the centre starts at x = -2, and vertex 1 is the next grid column, 25 / 100 =
  // 0.25 further in.
  EXPECT_NEAR(list.vertices[1].position.x, -2 + 0.25f, 1e-5f) << "25 px corner at 100 px per unit";
}

TEST_F(SpriteRendererTest, UnknownPictureDrawsWhiteWithOneWarning) {
  AddCamera();
  LogCapture log;
  AddSprite("balloon", {0, 0});
  m_Stage.Render();
  // The second frame looks the name up again, which must not add a second warning.
  m_Stage.Render();
  EXPECT_EQ(m_Device.LastDrawList().calls.size(), 1u);
  EXPECT_FALSE(m_Device.LastDrawList().calls[0].state.texture) << "white";
  EXPECT_EQ(log.Count(LogLevel::WARNING), 1);
}

TEST_F(SpriteRendererTest, FieldsRoundTripThroughJson) {
  SpriteRenderer* sprite = AddSprite("coin", {0, 0});
  sprite->m_Color = Color(1, 0, 0, 1);
  sprite->m_DrawMode = SpriteDrawMode::SLICED;
  sprite->m_Blend = BlendMode::ADDITIVE;
  sprite->m_SortingLayerName = "Effects";
  const nlohmann::json json = FieldList::ToJson(*sprite);
  EXPECT_EQ(json["m_Color"], "#FF0000FF");
  EXPECT_EQ(json["m_DrawMode"], "Sliced");
  EXPECT_EQ(json["m_Blend"], "Additive");
  // The copy starts with another picture and default fields, so the matches below can only come
  // from the JSON.
  SpriteRenderer* copy = AddSprite("white", {0, 0});
  FieldList::FromJson(*copy, json);
  EXPECT_EQ(copy->m_Sprite, "coin");
  EXPECT_EQ(copy->m_Color, Color(1, 0, 0, 1));
  EXPECT_EQ(copy->m_SortingLayerName, "Effects");
  EXPECT_EQ(copy->m_Blend, BlendMode::ADDITIVE);
}

}  // namespace
}  // namespace platform
