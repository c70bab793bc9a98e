/// @file Materials: properties, shared materials against a renderer's own copy, and what a draw
/// call gets from them (shader, pictures, values), also read by a real shader.
#include "platform/render/material/Material.h"

#include "platform/log/Log.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/render/material/ShaderLibrary.h"
#include "platform/scene/FieldList.h"

#include "platform/render/HeadlessGL.h"
#include "platform/render/RenderSceneFixture.h"

#include <memory>
#include <vector>

namespace platform {
namespace {

// Tests materials on three levels: as stores of named properties, as the source of what the null
// device records for each draw call, and through real shaders whose pixels are read back from a GL
// context. FindUniform returns a pointer into the set it is given, or null when the name is
// absent, so the set must outlive the result. The draw tests go from a call to its uniform set
// through the index in the call's state. The GL tests skip when no context can be made, and
// otherwise build their own textures, stage and scene.
const Uniform* FindUniform(const UniformSet& set, std::string_view name) {
  for (const Uniform& uniform : set) {
    if (uniform.name == name) return &uniform;
  }
  return nullptr;
}

TEST(MaterialTest, PropertiesKeepTheirTypeAndDefaults) {
  Material material("tinted");
  material.SetColor("u_Tint", Color(1, 0.5f, 0, 0.5f));
  material.SetFloat("u_Strength", 0.25f);
  material.SetVector("u_Wind", glm::vec2(1, 2));
  material.SetTexture("u_Texture", "disc");
  material.SetTextureScale("u_Texture", {2, 3});
  material.SetTextureOffset("u_Texture", {0.5f, 0});

  EXPECT_EQ(material.GetColor("u_Tint"), Color(1, 0.5f, 0, 0.5f));
  EXPECT_FLOAT_EQ(material.GetFloat("u_Strength"), 0.25f);
  // A two-part vector is stored with four parts, the rest filled with zeros.
  EXPECT_EQ(material.GetVector("u_Wind"), glm::vec4(1, 2, 0, 0));
  EXPECT_EQ(material.GetTexture("u_Texture"), "disc");
  EXPECT_EQ(material.GetTextureScale("u_Texture"), glm::vec2(2, 3));
  EXPECT_EQ(material.GetTextureOffset("u_Texture"), glm::vec2(0.5f, 0));
  // The order is scale x, scale y, offset x, offset y.
  EXPECT_EQ(material.GetVector("u_Texture_ST"), glm::vec4(2, 3, 0.5f, 0))
      << "a shader reads offset and scale as one vector";

  EXPECT_EQ(material.GetColor("u_Missing"), Color::White()) << "defaults for what is not there";
  // The stored colour has red 1, so 0 shows that a value is not reinterpreted when its type
  // differs from the one asked for.
  EXPECT_EQ(material.GetFloat("u_Tint"), 0.0f) << "or is of another type";
  EXPECT_EQ(material.GetTextureScale("u_Other"), glm::vec2(1, 1));
  material.SetFloat("u_Tint", 3.0f);
  EXPECT_FLOAT_EQ(material.GetFloat("u_Tint"), 3.0f) << "setting again changes the type";
  // The five are u_Tint, u_Strength, u_Wind, u_Texture and the u_Texture_ST vector that scale and
  // offset share. Reading u_Missing and u_Other added nothing.
  EXPECT_EQ(material.properties().size(), 5u) << "without adding a second property";
}

TEST(MaterialTest, UniformsArePremultipliedValuesWithoutTextures) {
  Material material;
  material.SetColor("u_Tint", Color(1, 0.5f, 0, 0.5f));
  material.SetTexture("u_Mask", "ring");
  material.SetFloat("u_Strength", 2.0f);
  const UniformSet uniforms = material.Uniforms();
  ASSERT_EQ(uniforms.size(), 2u) << "textures bind to units, not uniforms";
  // Red, green and blue are multiplied by alpha: 1 × 0.5 = 0.5 and 0.5 × 0.5 = 0.25, while alpha
  // stays 0.5.
  EXPECT_EQ(uniforms[0], (Uniform{"u_Tint", {0.5f, 0.25f, 0, 0.5f}}));
  // The texture was set between these two, yet it leaves no gap in the set; a lone float sits in
  // x.
  EXPECT_EQ(uniforms[1], (Uniform{"u_Strength", {2, 0, 0, 0}}));
}

TEST(MaterialTest, FileFieldsWithBadPropertiesAreReportedAndDropped) {
  Material material;
  FieldList::FromJson(material, nlohmann::json::parse(R"({
    "m_Shader": "water",
    "m_Properties": [
      {"name": "u_Tint", "type": "Color", "value": [0, 0, 1, 1]},
      {"name": "", "type": "Float", "value": [1, 0, 0, 0]},
      {"name": "u_Texture", "type": "Texture"},
      {"name": "u_Tint", "type": "Float", "value": [5, 0, 0, 0]}
    ]
  })"));
  // Capturing starts after the load, so the count below holds only what OnValidate reports.
  LogCapture log;
  material.OnValidate();
  EXPECT_EQ(material.shader(), "water");
  ASSERT_EQ(material.properties().size(), 1u);
  // The later u_Tint is dropped although its type differs: names must be unique whatever the type.
  EXPECT_EQ(material.GetColor("u_Tint"), Color(0, 0, 1, 1)) << "the first of a repeated name";
  // One error each for the empty name, the texture without a picture and the repeated u_Tint.
  EXPECT_EQ(log.Count(LogLevel::ERROR), 3);
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "texture property 'u_Texture' names no picture"));
}

class MaterialDrawTest : public RenderSceneFixture {
 protected:
  SpriteRenderer* AddSprite(const char* name) {
    SpriteRenderer* sprite = CreateObject(name)->AddComponent<SpriteRenderer>();
    // The same picture for each sprite leaves the material as the difference between them, so the
    // number of calls depends on materials.
    sprite->m_Sprite = "white";
    return sprite;
  }
  // The reference points into the device's last draw list, so fetch it again after another Render.
  // An index past the end throws instead of reading stray memory.
  const DrawCall& CallOf(size_t index) const { return m_Device.LastDrawList().calls.at(index); }
  const UniformSet& SetOf(size_t index) const {
    // A call holds only the index of its values; the sets themselves lie in the same draw list.
    return m_Device.LastDrawList().uniformSets.at(CallOf(index).state.uniformSet);
  }
};

TEST_F(MaterialDrawTest, OwnCopyOnFirstUseSharedOtherwise) {
  auto shared = std::make_shared<Material>();
  shared->SetColor("u_Tint", Color(1, 0, 0, 1));
  SpriteRenderer* a = AddSprite("a");
  SpriteRenderer* b = AddSprite("b");
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  EXPECT_EQ(a->activeMaterial(), shared.get());
  EXPECT_FALSE(a->HasOwnMaterial()) << "reading the shared material copies nothing";

  // The first material() call makes the copy, and the colour is then written to that copy. From
  // here on a and b draw with different materials.
  a->material().SetColor("u_Tint", Color(0, 1, 0, 1));
  EXPECT_TRUE(a->HasOwnMaterial());
  EXPECT_EQ(a->sharedMaterial(), shared) << "the shared one stays named";
  EXPECT_EQ(shared->GetColor("u_Tint"), Color(1, 0, 0, 1)) << "the shared material is untouched";
  EXPECT_EQ(b->activeMaterial()->GetColor("u_Tint"), Color(1, 0, 0, 1)) << "b still shares it";
  // Addresses are compared, not values: a second copy would have equal properties but fail here.
  EXPECT_EQ(&a->material(), a->activeMaterial()) << "the copy is made once";

  shared->SetColor("u_Tint", Color(0, 0, 1, 1));
  EXPECT_EQ(b->activeMaterial()->GetColor("u_Tint"), Color(0, 0, 1, 1)) << "b follows the shared";
  EXPECT_EQ(a->activeMaterial()->GetColor("u_Tint"), Color(0, 1, 0, 1)) << "a keeps its own";

  // This is the very pointer a already names, and setting it still discards the copy, along with
  // the green tint written to it.
  a->SetSharedMaterial(shared);
  EXPECT_FALSE(a->HasOwnMaterial()) << "a new shared material drops the own copy";
  SpriteRenderer* c = AddSprite("c");
  c->material().SetFloat("u_Strength", 1.0f);
  EXPECT_EQ(c->activeMaterial()->shader(), "sprite") << "with none shared, a fresh sprite material";
}

TEST_F(MaterialDrawTest, DrawCallsGetShaderPicturesAndValues) {
  AddCamera();
  // The shader bodies do nothing, which is enough here: the test compares the handle stored in the
  // call and reads no pixels.
  const ShaderHandle water = m_Stage.Shaders().Add({"water", "void main() {}", "void main() {}"});
  ASSERT_TRUE(water);
  auto material = std::make_shared<Material>("water");
  material->SetColor("u_Tint", Color(0, 0, 1, 1));
  material->SetTexture("u_Texture", "disc");
  material->SetTexture("u_Mask", "ring");
  // The indexes below rely on "plain" being drawn before "wet", the order in which they are
  // created.
  AddSprite("plain");
  AddSprite("wet")->SetSharedMaterial(material);
  m_Stage.Render();
  ASSERT_EQ(m_Device.LastDrawList().calls.size(), 2u) << "another shader, another call";
  EXPECT_FALSE(CallOf(0).state.shader) << "no material: the sprite shader";
  EXPECT_TRUE(SetOf(0).empty());
  EXPECT_EQ(CallOf(1).state.shader, water);
  EXPECT_EQ(CallOf(1).state.texture, m_Textures.Get("disc").handle) << "u_Texture replaces white";
  EXPECT_EQ(CallOf(1).state.mask, m_Textures.Get("ring").handle);
  // Asserted rather than expected, because the next line dereferences the pointer.
  ASSERT_NE(FindUniform(SetOf(1), "u_Tint"), nullptr);
  // Alpha is 1, so premultiplying leaves the colour as it was set.
  EXPECT_EQ(FindUniform(SetOf(1), "u_Tint")->value, glm::vec4(0, 0, 1, 1));
}

TEST_F(MaterialDrawTest, RenderersWithEqualMaterialsShareACall) {
  AddCamera();
  auto material = std::make_shared<Material>();
  material->SetFloat("u_Strength", 1.0f);
  // These two hold the same material object; the third sprite below gets a copy with the same
  // values.
  for (const char* name : {"one", "two"}) AddSprite(name)->SetSharedMaterial(material);
  SpriteRenderer* own = AddSprite("three");
  own->SetSharedMaterial(material);
  own->material();  // an equal copy still batches: calls group by values, not by object
  m_Stage.Render();
  EXPECT_EQ(m_Device.LastDrawList().calls.size(), 1u);
}

TEST_F(MaterialDrawTest, UnknownShaderIsReportedOnceAndDrawsAsASprite) {
  AddCamera();
  LogCapture log;
  AddSprite("odd")->SetSharedMaterial(std::make_shared<Material>("glow"));
  // Two frames are drawn because a warning given per frame would also count 1 after a single one.
  m_Stage.Render();
  m_Stage.Render();
  EXPECT_FALSE(CallOf(0).state.shader);
  EXPECT_EQ(log.Count(LogLevel::WARNING), 1);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "Shader 'glow' is unknown"));
}

// A shader of our own reading a material's colour and scale, drawn by the GL device.
TEST(MaterialGLTest, CustomShaderReadsTheProperties) {
  constexpr glm::ivec2 c_Size{32, 32};
  HeadlessGL gl = HeadlessGL::Open(c_Size);
  if (!gl) GTEST_SKIP() << "no GL context can be made here";
  SceneManager::Reset();
  {
    // The inner block ends the stage and the library before gl, whose device both were built on.
    TextureLibrary textures(*gl.device);
    textures.CreateBuiltIns();
    RenderStage stage(*gl.device, textures);
    stage.SetScreenSize(c_Size);
    ShaderSource source;
    source.name = "tint-times";
    source.vertex = R"(layout(location = 0) in vec3 a_Position;
uniform mat4 u_ViewProjection;
void main() { gl_Position = u_ViewProjection * vec4(a_Position, 1.0); }
)";
    source.fragment = R"(uniform vec4 u_Tint;
uniform float u_Gain;
out vec4 o_Color;
void main() { o_Color = vec4(u_Tint.rgb * u_Gain, u_Tint.a); }
)";
    ASSERT_TRUE(stage.Shaders().Add(source));

    SceneObject* cameraObject = CreateObject("camera");
    // The sprite lies at z = 0, so the camera is moved back along z to have it in view.
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->m_BackgroundColor = Color::Black();
    SpriteRenderer* sprite = CreateObject("sprite")->AddComponent<SpriteRenderer>();
    // The camera shows 10 units from bottom to top by default, so a sprite of 20 covers the whole
    // square screen and the middle pixel surely lies on it.
    sprite->m_Size = {20, 20};
    // Repeated material() calls return the same own copy, so the shader, colour and gain end up
    // together.
    sprite->material().SetShader("tint-times");
    sprite->material().SetColor("u_Tint", Color(0.4f, 0.2f, 0.1f, 1));
    sprite->material().SetFloat("u_Gain", 2.0f);
    stage.Render();
    const Rgba8 pixel = gl.device->ReadPixels({}).At(16, 16);
    // 0.4 × 2 = 0.8, and 0.8 × 255 = 204; green and blue follow the same way as 102 and 51. The
    // tolerance allows for rounding in the GL driver.
    EXPECT_NEAR(pixel[0], 204, 2) << "0.4 × 2 red from the material's values";
    EXPECT_NEAR(pixel[1], 102, 2);
    EXPECT_NEAR(pixel[2], 51, 2);
    EXPECT_EQ(gl.device->CheckErrors("material"), 0);
    // Done inside the block, so the scene is reset while the stage and textures still exist.
    SceneManager::Reset();
  }
}

// Two draws with one shader, the first setting a property the second leaves out: the second
// must draw with the shader's default, not with what the first left in the program.
TEST(MaterialGLTest, APropertyLeftOutTakesTheDefaultNotTheLastDrawsValue) {
  constexpr glm::ivec2 c_Size{32, 16};
  HeadlessGL gl = HeadlessGL::Open(c_Size);
  if (!gl) GTEST_SKIP() << "no GL context can be made here";
  SceneManager::Reset();
  {
    TextureLibrary textures(*gl.device);
    textures.CreateBuiltIns();
    RenderStage stage(*gl.device, textures);
    stage.SetScreenSize(c_Size);
    ShaderSource source;
    source.name = "gain";
    source.vertex = R"(layout(location = 0) in vec3 a_Position;
uniform mat4 u_ViewProjection;
void main() { gl_Position = u_ViewProjection * vec4(a_Position, 1.0); }
)";
    source.fragment = R"(uniform float u_Gain;
out vec4 o_Color;
void main() { o_Color = vec4(vec3(0.8 * u_Gain), 1.0); }
)";
    // A default is always written as four parts; the float uniform takes its value from x.
    source.defaults = {{"u_Gain", glm::vec4(1.0f, 0, 0, 0)}};
    ASSERT_TRUE(stage.Shaders().Add(source));

    SceneObject* cameraObject = CreateObject("camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    Camera* camera = cameraObject->AddComponent<Camera>();
    // Half height 2 makes the view 4 units high and, at 32 by 16 pixels, 8 wide: 4 pixels a unit.
    // The two 4-unit sprites at x = -2 and x = 2 then fill the left and right halves, with pixels
    // 8 and 24 near their middles.
    camera->m_OrthographicSize = 2.0f;
    camera->m_BackgroundColor = Color::Black();
    SpriteRenderer* dim = CreateObject("dim")->AddComponent<SpriteRenderer>();
    dim->transform().SetPosition({-2, 0, 0});
    dim->m_Size = {4, 4};
    dim->material().SetShader("gain");
    dim->material().SetFloat("u_Gain", 0.25f);
    SpriteRenderer* plain = CreateObject("plain")->AddComponent<SpriteRenderer>();
    plain->transform().SetPosition({2, 0, 0});
    plain->m_Size = {4, 4};
    plain->material().SetShader("gain");
    // The second frame begins with whatever the first left in the program, so values carried
    // between frames would show as well.
    for (int frame = 0; frame < 2; ++frame) {
      stage.Render();
      const Image screen = gl.device->ReadPixels({});
      // 0.8 × 0.25 × 255 = 51 for the set gain, and 0.8 × 1 × 255 = 204 for the default. A
      // leftover 0.25 would make the right half 51 too.
      EXPECT_NEAR(screen.At(8, 8)[0], 51, 2) << "frame " << frame << ": the property set";
      EXPECT_NEAR(screen.At(24, 8)[0], 204, 2) << "frame " << frame << ": the default, not 0.25 left over";
    }
    EXPECT_EQ(gl.device->CheckErrors("defaults"), 0);
    SceneManager::Reset();
  }
}

// A repeating picture, black on its left half and white on its right, moved by the material's
// texture offset: whole turns of the offset change nothing.
TEST(MaterialGLTest, TextureOffsetMovesARepeatingPicture) {
  constexpr glm::ivec2 c_Size{32, 8};
  HeadlessGL gl = HeadlessGL::Open(c_Size);
  if (!gl) GTEST_SKIP() << "no GL context can be made here";
  SceneManager::Reset();
  {
    TextureLibrary textures(*gl.device);
    textures.CreateBuiltIns();
    Image halves(2, 1);
    halves.Set(0, 0, {0, 0, 0, 255});
    halves.Set(1, 0, {255, 255, 255, 255});
    // NEAREST keeps the edge between the two texels sharp, so pixels are exactly 0 or 255 and can
    // be compared without tolerance. REPEAT is what lets offsets outside 0 to 1 wrap round.
    textures.Add("halves", halves, {TextureFilter::NEAREST, TextureWrap::REPEAT, false});
    RenderStage stage(*gl.device, textures);
    stage.SetScreenSize(c_Size);
    SceneObject* cameraObject = CreateObject("camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    Camera* camera = cameraObject->AddComponent<Camera>();
    // The view is 2 units high and, at 32 by 8 pixels, 8 wide, exactly the sprite's size. Each
    // half of the picture covers 16 columns.
    camera->m_OrthographicSize = 1.0f;
    SpriteRenderer* sprite = CreateObject("strip")->AddComponent<SpriteRenderer>();
    sprite->m_Sprite = "halves";
    sprite->m_Size = {8, 2};
    struct Case {
      float offset;
      int left;   // red of a pixel in the left half
      int right;  // and in the right half
    };
    // Pixel 4 reads u = 4.5 / 32, about 0.14, which is black. Offset 0.5 moves it to 0.64, white;
    // 1.5 gives 1.64 and -0.5 gives -0.36, and both wrap to 0.64.
    const Case cases[] = {{0.0f, 0, 255}, {0.5f, 255, 0}, {1.5f, 255, 0}, {-0.5f, 255, 0}, {2.0f, 0, 255}};
    for (const Case& c : cases) {
      // Each offset replaces the one before, so the cases do not add up and their order does not
      // matter.
      sprite->material().SetTextureOffset(Material::c_MainTexture, {c.offset, 0.0f});
      stage.Render();
      const Image screen = gl.device->ReadPixels({});
      EXPECT_EQ(screen.At(4, 4)[0], c.left) << "offset " << c.offset;
      EXPECT_EQ(screen.At(28, 4)[0], c.right) << "offset " << c.offset;
    }
    EXPECT_EQ(gl.device->CheckErrors("offset"), 0);
    SceneManager::Reset();
  }
}

}  // namespace
}  // namespace platform
