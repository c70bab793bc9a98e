/// @file The generator base: pivots, shapes made from outlines, regeneration, lethal shapes,
/// looks and the 3D mode's delayed mesh step.
#include "TerrainFixture.h"

#include "core/abtests/ABTestSet.h"
#include "level/terrain/Generator2D_Block.h"
#include "level/terrain/Generator2D_Circle.h"
#include "platform/physics/colliders/PolygonCollider2D.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/render/components/SplineShape.h"
#include "platform/render/components/SplineShapeProfile.h"
#include "platform/scene/Instantiate.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace terraintest {
namespace {

using Block = Generator2D_Block;

// Exercises the generator base through block and circle generators: where the pivot puts a shape,
// what AddShape and Generate create under the generator, and how looks, lethal obstacles and 3D
// meshes are attached. Generate makes the shape objects at once and records them in
// m_SpriteShapeControllers, whereas the meshes in m_Meshes follow a frame later and only in the 3D
// mode. Tests of that mode therefore switch it on before generating and run frames before looking.
// Generating again replaces both the shapes and their meshes.
class Generator2DTest : public TerrainFixture {
 protected:
  // Sets the size and leaves everything else at its defaults. Tests that expect pivot offsets rely
  // on the default 4x2 size.
  Block& PlainBlock(glm::vec2 at = {0, 0}, glm::vec2 size = {4, 2}) {
    return MakeGenerator<Block>(at, [&](Block& block) { block.m_Size = size; });
  }

  // Each call makes a separate profile, so the tests can tell looks apart by pointer as well as by
  // fill texture.
  static std::shared_ptr<platform::SplineShapeProfile> Profile(const char* fill) {
    auto profile = std::make_shared<platform::SplineShapeProfile>();
    profile->m_FillTexture = fill;
    profile->m_FillColor = platform::Color(0.2f, 0.4f, 0.6f, 1.0f);
    return profile;
  }

  /// Switches the A/B 3D mode on for the run, as a cohort's set would.
  static void Use3DMode(float depth, float zOffset) {
    auto set = std::make_shared<ABTestSet>();
    set->m_3DMode.m_Active = true;
    set->m_3DMode.m_PlatformsDepth = depth;
    set->m_3DMode.m_PlatformsZOffset = zOffset;
    // This is shared static state, not a field of one generator, so it has to be in place before
    // the generator under test does its work.
    ABTestManager::m_CurrentTest = set;
  }
};

TEST_F(Generator2DTest, PivotAnchorsPlaceTheGeneratorOnTheShapesBox) {
  // Anchors run row by row from upper left to lower right. The offset moves the 4x2 box so that
  // the anchor lands on the generator: for the upper-left one the centre goes 2 right and 1 down.
  const glm::vec2 expected[] = {{2, -1}, {0, -1}, {-2, -1}, {2, 0}, {0, 0},
                                {-2, 0}, {2, 1},  {0, 1},   {-2, 1}};
  Block& block = PlainBlock({10, 5});
  for (int anchor = 0; anchor < 9; ++anchor) {
    block.m_PivotPoint = anchor;
    // No explicit CalculatePivot is needed after changing the anchor, because GetPivot brings the
    // offset up to date.
    EXPECT_EQ(block.GetPivot(), expected[anchor]) << "anchor " << anchor;
    // The centre is the generator's position plus the pivot, so anchor 0 gives (10, 5) + (2, -1) =
    // (12, 4).
    EXPECT_EQ(block.GetCenter(), glm::vec3(glm::vec2(10, 5) + expected[anchor], 0.0f));
  }
  for (const int unknown : {-1, 9, 42}) {
    block.m_PivotPoint = Generator2D::UPPER_LEFT;
    // Stores the upper-left offset first, so that the check below has a known value to find
    // unchanged. Otherwise the offset left by the previous loop, (-2, 1), would still be there.
    block.CalculatePivot();
    block.m_PivotPoint = unknown;
    EXPECT_EQ(block.GetPivot(), glm::vec2(2, -1)) << "anchor " << unknown << " leaves the offset";
  }
}

TEST_F(Generator2DTest, AddShapeMakesANamedShapeWithItsLookAndACollider) {
  Block& block = PlainBlock({3, 1});
  block.m_SpriteShape = Profile("terrain-meadow-fill");
  block.m_PivotPoint = Generator2D::UPPER_LEFT;
  // A turned generator shows whether a new shape takes over the rotation and not just the
  // position.
  block.transform().SetRotationZ(30.0f);
  // A square with a point halfway along its top: three corners and a straight run.
  const std::vector<glm::vec2> outline = {{-1, 1}, {0, 1}, {1, 1}, {1, -1}, {-1, -1}};
  block.AddShape({3, 1}, outline);
  // The same outline is added again to check that a second shape is appended and numbered, not put
  // in place of the first.
  block.AddShape({3, 1}, outline);
  const std::vector<platform::SceneObject*> shapes = LiveShapes(block);
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[0]->GetName(), "Shape_0");
  EXPECT_EQ(shapes[1]->GetName(), "Shape_1") << "numbered by the children before it";
  EXPECT_EQ(block.m_SpriteShapeControllers.size(), 2u);

  platform::SceneObject& object = *shapes[0];
  // Position and rotation went through the transform's arithmetic, so they are compared with a
  // tolerance.
  EXPECT_LT(glm::distance(object.transform().position(), glm::vec3(3, 1, 0)), 1e-5f);
  EXPECT_NEAR(object.transform().rotationZ(), 30.0f, 1e-3f) << "turned with the generator";
  auto* shape = object.GetComponent<platform::SplineShape>();
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->m_Subdivisions, 16);
  EXPECT_EQ(shape->m_ColliderDetail, 16);
  EXPECT_EQ(shape->m_SortingLayerName, "Terrain");
  // Compares shared pointers, so the shape must refer to the very same profile and not to an equal
  // copy.
  EXPECT_EQ(shape->m_Profile, block.m_SpriteShape);
  EXPECT_EQ(shape->m_FillTexture, "terrain-meadow-fill") << "the profile's look is applied";

  const std::vector<platform::SplinePoint>& points = shape->controlPoints();
  ASSERT_EQ(points.size(), outline.size());
  const glm::vec2 pivot = block.GetPivot();
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // With the upper-left pivot (2, -1), the outline's first point (-1, 1) becomes the control
    // point (1, 0).
    EXPECT_EQ(points[i].position, outline[i] + pivot) << "point " << i << " moved by the pivot";
    EXPECT_EQ(points[i].mode, platform::SplineTangentMode::CONTINUOUS);
  }
  // Corners turn by a right angle: no handles. The mid-top point runs straight: it keeps
  // 0.25 x smoothness x (next - previous).
  for (const std::size_t corner : {0u, 2u, 3u, 4u}) {
    EXPECT_EQ(points[corner].rightTangent, glm::vec2(0.0f)) << "corner " << corner;
    EXPECT_EQ(points[corner].leftTangent, glm::vec2(0.0f)) << "corner " << corner;
  }
  // The neighbours of the mid-top point are (-1, 1) and (1, 1), so next - previous is (2, 0) and
  // the handle is 0.25 x 0.5 x 2 = 0.25 long. The 0.5 is the smoothness the block has without
  // being set here.
  EXPECT_EQ(points[1].rightTangent, glm::vec2(0.25f * 0.5f * 2.0f, 0.0f));
  // Opposite handles of equal length keep the curve smooth through the point.
  EXPECT_EQ(points[1].leftTangent, -points[1].rightTangent);

  auto* collider = object.GetComponent<platform::PolygonCollider2D>();
  ASSERT_NE(collider, nullptr);
  // The collider takes the baked outline, not the raw control points, so collisions follow the
  // curve.
  EXPECT_EQ(collider->points(), shape->BakedColliderOutline());
  EXPECT_FALSE(collider->isTrigger());
  // The physics shapes are checked after a frame has run, once the collider has had its chance to
  // register.
  RunFrames(1);
  EXPECT_GT(collider->shapeCount(), 0) << "the collider joined the world";
}

TEST_F(Generator2DTest, WithoutSmoothnessTheOutlineIsStraight) {
  Block& block = MakeGenerator<Block>({0, 0}, [](Block& b) {
    b.m_Size = {6, 2};
    b.m_HasSmoothness = false;
    b.m_Modifiers = Block::Top;
    b.m_Margin = {0, 0, 1, 0};
  });
  block.Generate();
  // at(0) throws if no shape was made, where an index would read past the end.
  auto* shape = LiveShapes(block).at(0)->GetComponent<platform::SplineShape>();
  for (const platform::SplinePoint& point : shape->controlPoints()) {
    EXPECT_EQ(point.mode, platform::SplineTangentMode::LINEAR);
    EXPECT_EQ(point.rightTangent, glm::vec2(0.0f));
  }
  // With the smooth mode's 16 subdivisions in effect, the baked outline would hold more points
  // than the spline.
  EXPECT_EQ(shape->BakedOutline().size(), shape->controlPoints().size())
      << "straight segments take one point each";
}

TEST_F(Generator2DTest, GenerateReplacesTheShapesAndKeepsTheirNumbering) {
  Block& block = MakeGenerator<Block>({0, 0}, [](Block& b) {
    b.m_Size = {8, 3};
    b.m_Modifiers = Block::Top | Block::Bottom;
    b.m_Margin = {0, 0, 1, 1};
  });
  block.Generate();
  platform::SceneObject* first = LiveShapes(block).at(0);
  // The raw pointer dangles once the shape is destroyed, so its fate is read through a Ref, which
  // turns false.
  const platform::Ref<platform::SceneObject> firstRef(first);
  block.Generate();
  EXPECT_FALSE(firstRef) << "the old shape is destroyed";
  const std::vector<platform::SceneObject*> shapes = LiveShapes(block);
  ASSERT_EQ(shapes.size(), 1u);
  // Shapes are numbered by the children already present, so the name is Shape_0 again only if the
  // old shape no longer counts when the new one is made.
  EXPECT_EQ(shapes[0]->GetName(), "Shape_0");
  ASSERT_EQ(block.m_SpriteShapeControllers.size(), 1u);
  // The list must hold the new shape's component, with no entry left over from the destroyed one.
  EXPECT_EQ(block.m_SpriteShapeControllers[0].Get(),
            shapes[0]->GetComponent<platform::SplineShape>());
  // Looks once more after a frame, in case work put off until then adds or removes a shape.
  RunFrames(1);
  EXPECT_EQ(LiveShapes(block).size(), 1u);
}

TEST_F(Generator2DTest, LethalShapesAreTriggersWithTheLethalObstacle) {
  // The harmless run matters as much as the lethal one: it shows that the trigger and the obstacle
  // come from m_IsLethal and are not there by default.
  for (const bool lethal : {false, true}) {
    SCOPED_TRACE(lethal ? "lethal" : "harmless");
    Generator2D_Circle& circle = MakeGenerator<Generator2D_Circle>({0, 0}, [&](auto& c) {
      c.m_Radius = 2.0f;
      c.m_Margin = 0.5f;
      c.m_Range = 180.0f;
      c.m_PointOffset = 15.0f;
      c.m_IsLethal = lethal;
    });
    circle.Generate();
    platform::SceneObject& shape = *LiveShapes(circle).at(0);
    auto* collider = shape.GetComponent<platform::PolygonCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->isTrigger(), lethal);
    bool hasLethal = false;
    for (std::size_t i = 0; i < shape.ComponentCount(); ++i) {
      // The component is found by its registered name, so the test needs no header for its type.
      // The |= keeps a match found earlier in the loop.
      hasLethal |= platform::ComponentRegistry::NameOf(shape.GetComponentAt(i)) == "LethalObstacle";
    }
    EXPECT_EQ(hasLethal, lethal);
  }
}

TEST_F(Generator2DTest, AtCreationShapesWithoutALookTakeTheGenerators) {
  auto own = Profile("terrain-snow-fill");
  auto generatorLook = Profile("terrain-basalt-fill");
  // The piece is built as a template first, so that the looks are already in place when
  // Instantiate creates the live copy and the generator's creation step runs on it.
  auto root = platform::SceneObject::CreateTemplate("Piece");
  root->AddComponent<Block>()->m_SpriteShape = generatorLook;
  auto* styled = root->CreateChild("Styled")->AddComponent<platform::SplineShape>();
  styled->m_Profile = own;
  root->CreateChild("Plain")->AddComponent<platform::SplineShape>();

  platform::SceneObject* piece = platform::Instantiate(*root);
  auto* generator = piece->GetComponent<Block>();
  // The generator was never told to generate, so these two entries are the child shapes it found
  // at creation.
  ASSERT_EQ(generator->m_SpriteShapeControllers.size(), 2u);
  // Entries follow the order of the children: Styled first, then Plain.
  const auto* keptStyle = generator->m_SpriteShapeControllers[0].Get();
  const auto* given = generator->m_SpriteShapeControllers[1].Get();
  EXPECT_EQ(keptStyle->m_Profile, own) << "only shapes without a look take the generator's";
  EXPECT_EQ(given->m_Profile, generatorLook);
  // The fill texture has to change as well, since setting the profile alone would not show that
  // its look was applied.
  EXPECT_EQ(given->m_FillTexture, "terrain-basalt-fill");

  // Passing false lifts the limit to shapes without a look, so the styled shape loses its own
  // profile too.
  generator->ApplySpriteshapeToShapes(false);
  EXPECT_EQ(keptStyle->m_Profile, generatorLook) << "asked for all, every shape takes it";
}

TEST_F(Generator2DTest, InThe3DModeEachShapeIsExtrudedAFrameLater) {
  // The depth and the z offset differ, so a mix-up of the two would show in the mesh's position
  // below.
  Use3DMode(2.0f, 0.5f);
  Block& block = MakeGenerator<Block>({1, 2}, [](Block& b) {
    b.m_Size = {6, 2};
    b.m_SpriteShape = Profile("terrain-desert-fill");
  });
  block.Generate();
  EXPECT_TRUE(block.m_Meshes.empty()) << "meshes wait for the shapes' first frame";
  RunFrames(1);
  ASSERT_EQ(block.m_Meshes.size(), 1u);
  platform::MeshRenderer* mesh = block.m_Meshes[0].Get();
  ASSERT_NE(mesh, nullptr);
  platform::SceneObject& shape = *LiveShapes(block).at(0);
  // The mesh hangs under its shape and not directly under the generator, so it moves with the
  // shape.
  EXPECT_EQ(mesh->gameObject().GetParent(), &shape);
  EXPECT_EQ(mesh->gameObject().GetName(), shape.GetName());
  // The generator stands at (1, 2), yet the local position holds just the z offset, because the
  // parent already supplies the rest.
  EXPECT_EQ(mesh->transform().localPosition(), glm::vec3(0, 0, 0.5f));
  EXPECT_EQ(mesh->m_Texture, "terrain-desert-fill");
  EXPECT_FALSE(mesh->m_Mesh.triangles.empty());
  EXPECT_FALSE(shape.GetComponent<platform::SplineShape>()->enabled()) << "the 2D look hides";

  block.Generate();
  RunFrames(1);
  ASSERT_EQ(block.m_Meshes.size(), 1u) << "one mesh per shape, made again";
  // The mesh must belong to the new shape, which shows that the list was renewed and not left
  // pointing at the old one.
  EXPECT_EQ(block.m_Meshes[0]->gameObject().GetParent(), LiveShapes(block).at(0));
}

TEST_F(Generator2DTest, OutsideThe3DModeNoMeshIsMade) {
  Block& block = PlainBlock();
  block.Generate();
  // Runs one frame more than the 3D mode needs, so a mesh that was merely late would still be
  // caught.
  RunFrames(2);
  EXPECT_TRUE(block.m_Meshes.empty());
  EXPECT_TRUE(LiveShapes(block).at(0)->GetComponent<platform::SplineShape>()->enabled());
}

TEST_F(Generator2DTest, AGeneratorSwitchedOffMakesItsMeshesWhenSwitchedOn) {
  Use3DMode(1.0f, 0.0f);
  Block& block = PlainBlock();
  // Switched off before Generate, so the delayed mesh step is requested while the generator cannot
  // run it.
  block.gameObject().SetActive(false);
  block.Generate();
  // These frames pass without a mesh, and the request must outlast them.
  RunFrames(2);
  EXPECT_TRUE(block.m_Meshes.empty());
  block.gameObject().SetActive(true);
  // One frame after switching on is enough, and Generate is not called a second time.
  RunFrames(1);
  EXPECT_EQ(block.m_Meshes.size(), 1u);
}

}  // namespace
}  // namespace terraintest
