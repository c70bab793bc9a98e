/// @file The spline shape component: baking, drawing fill and edge, and the collider hand-off.
#include "platform/render/components/SplineShape.h"

#include "platform/log/Log.h"
#include "platform/render/components/SplineShapeProfile.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"

#include "platform/render/RenderSceneFixture.h"

#include <vector>

namespace platform {
namespace {

/// Stands in for the physics polygon collider, which this library does not link: the shape
/// reaches it by its registered name and field list, as it reaches the real one.
class OutlineCollider : public Component {
 public:
  // The shape finds the points by this field name, so the string must stay the same as the real
  // collider's.
  void DescribeFields(FieldList& fields) override { fields.Add("m_Points", m_Points); }
  // Counts the validation calls that follow a write to the fields, which is when a collider would
  // rebuild its shapes.
  void OnValidate() override { ++m_Rebuilds; }
  std::vector<glm::vec2> m_Points;
  int m_Rebuilds = 0;
};

const bool s_StandInRegistered = !ComponentRegistry::IsRegistered("PolygonCollider2D") &&
                                 ComponentRegistry::Register<OutlineCollider>("PolygonCollider2D");

// Only the base between the two LINEAR points is straight; the other four segments touch a curved
// point. The outline sizes expected below, 1 + 4 * subdivisions, rest on this.
std::vector<SplinePoint> Hill() {
  return {{{-4, -2}, {}, {}, SplineTangentMode::LINEAR},
          {{4, -2}, {}, {}, SplineTangentMode::LINEAR},
          {{3, 1}},
          {{0, 2}},
          {{-3, 1}}};
}

class SplineShapeTest : public RenderSceneFixture {
 protected:
  SplineShape* AddShape(const char* name = "hill") {
    SceneObject* object = CreateObject(name);
    SplineShape* shape = object->AddComponent<SplineShape>();
    // Set while there are no control points, so the first SetControlPoints already bakes with 6.
    shape->m_Subdivisions = 6;
    return shape;
  }
};

TEST_F(SplineShapeTest, BakedOutlineIsTheTessellationAndFillsIt) {
  SplineShape* shape = AddShape();
  EXPECT_TRUE(shape->BakedOutline().empty()) << "no control points, nothing baked";
  shape->SetControlPoints(Hill());
  const std::vector<SplinePoint> points = Hill();
  EXPECT_EQ(shape->BakedOutline(), SplineCurve(points).Tessellate(6));
  // A straight segment adds one point and a curved one adds as many as there are subdivisions, so
  // 1 + 4 * 6 = 25. The closing point is not repeated.
  EXPECT_EQ(shape->BakedOutline().size(), 1u + 4u * 6u) << "one straight and four curved segments";
  EXPECT_FALSE(shape->BakedFill().Empty());

  shape->m_Subdivisions = 3;
  EXPECT_EQ(shape->BakedOutline().size(), 25u) << "a field change waits for Bake";
  shape->Bake();
  // With 3 subdivisions the count is 1 + 4 * 3 = 13. The 25 above shows that writing the field
  // alone leaves the baked outline as it was.
  EXPECT_EQ(shape->BakedOutline().size(), 13u);
}

TEST_F(SplineShapeTest, DrawsTheFillThenTheEdge) {
  AddCamera();
  SplineShape* shape = AddShape();
  shape->SetControlPoints(Hill());
  shape->m_FillColor = Color(0, 1, 0, 1);
  shape->m_EdgeColor = Color(0, 0.5f, 0, 1);
  shape->gameObject().transform().SetPosition({1, 0, 0});
  m_Stage.Render();
  const DrawList& list = m_Device.LastDrawList();
  const size_t fillVertices = shape->BakedFill().points.size();
  // Strictly more vertices than the fill has, so the last vertex looked at below belongs to the
  // edge.
  ASSERT_GT(list.vertices.size(), fillVertices);
  EXPECT_EQ(list.vertices.front().color, PackPremultiplied({0, 1, 0, 1})) << "fill first";
  EXPECT_EQ(list.vertices.back().color, PackPremultiplied({0, 0.5f, 0, 1})) << "edge over it";
  EXPECT_EQ(m_Device.Stats().triangles, static_cast<int>(shape->BakedFill().indices.size() / 3 +
                                                         2 * shape->BakedOutline().size()))
      << "the fill's triangles and two per edge segment (a closed loop)";
  // Only the fill's vertices are measured, because the edge strip has a width and would enlarge
  // the box. The base runs from x -4 to 4, and the move by 1 makes that -3 to 5.
  const glm::vec4 box = Bounds(0, fillVertices);
  EXPECT_NEAR(box.x, -3.0f, 1e-4f) << "the fill moves with the object";
  EXPECT_NEAR(box.z, 5.0f, 1e-4f);

  // No Bake follows: unlike the subdivisions, the edge width is read when the shape is drawn.
  shape->m_EdgeWidth = 0.0f;
  m_Stage.Render();
  EXPECT_EQ(m_Device.LastDrawList().vertices.size(), fillVertices) << "no edge at zero width";
}

TEST_F(SplineShapeTest, HandsTheOutlineToThePolygonCollider) {
  if (!s_StandInRegistered)
    GTEST_SKIP() << "the physics collider is linked here; it is tested there";
  SplineShape* shape = AddShape();
  // The collider is added before the points are set, so the bake inside SetControlPoints finds it
  // and hands the outline over at once.
  auto* collider = shape->gameObject().AddComponent<OutlineCollider>();
  shape->SetControlPoints(Hill());
  EXPECT_EQ(collider->m_Points, shape->BakedOutline()) << "the collider has the baked outline";
  EXPECT_EQ(collider->m_Rebuilds, 1) << "and rebuilt its shapes once";

  shape->m_UpdateCollider = false;
  // Two subdivisions give 9 points, so the new outline is sure to differ from the 25 the collider
  // was given before.
  shape->m_Subdivisions = 2;
  shape->Bake();
  EXPECT_NE(collider->m_Points, shape->BakedOutline())
      << "switched off, the collider keeps its own";
}

TEST_F(SplineShapeTest, ColliderAddedLaterGetsTheOutlineAtStart) {
  if (!s_StandInRegistered)
    GTEST_SKIP() << "the physics collider is linked here; it is tested there";
  SplineShape* shape = AddShape();
  shape->SetControlPoints(Hill());
  // The bake has already happened, so nothing has reached this collider yet. Running the starts is
  // what passes the outline on.
  auto* collider = shape->gameObject().AddComponent<OutlineCollider>();
  SceneManager::RunStarts();
  EXPECT_EQ(collider->m_Points, shape->BakedOutline());
}

TEST_F(SplineShapeTest, BadShapesAreReportedAndCrossedOnesFilledByLoops) {
  AddCamera();
  SplineShape* shape = AddShape("broken");
  LogCapture log;
  // Two points cannot enclose an area, so the shape warns, naming its object and the field.
  shape->SetControlPoints({{{0, 0}}, {{1, 1}}});
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "broken [SplineShape]: m_ControlPoints needs"));
  shape->SetControlPoints({{{0, 0}, {}, {}, SplineTangentMode::LINEAR},
                           {{2, 2}, {}, {}, SplineTangentMode::LINEAR},
                           {{2, 0}, {}, {}, SplineTangentMode::LINEAR},
                           {{0, 2}, {}, {}, SplineTangentMode::LINEAR}});
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "the outline crosses or touches itself"));
  EXPECT_NEAR(shape->BakedFill().Area(), 2.0f, 1e-5f) << "each lobe of the bow tie is filled";
  EXPECT_EQ(shape->BakedOutline().size(), 4u) << "the outline is still baked";
  shape->m_Subdivisions = 1000;
  shape->Bake();
  // The clamped value is written back to the field, so the field shows what was really used.
  EXPECT_EQ(shape->m_Subdivisions, 64) << "clamped, with a warning";
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "m_Subdivisions 1000 is outside"));
  m_Stage.Render();
  // Two lobes give 2 triangles, and four edge segments at two each give 8. The 64 subdivisions add
  // none, because all segments here are straight.
  EXPECT_EQ(m_Device.Stats().triangles, 2 + 8) << "a triangle per lobe and the edge";
}

TEST_F(SplineShapeTest, ControlPointsLoadFromTemplateFields) {
  SplineShape* shape = AddShape();
  FieldList::FromJson(*shape, nlohmann::json::parse(R"({
    "m_ControlPoints": [
      {"position": [0, 0], "mode": "Linear"},
      {"position": [2, 0], "mode": "Linear"},
      {"position": [1, 2], "rightTangent": [-0.5, 0], "mode": "Continuous"}
    ],
    "m_Subdivisions": 4
  })"));
  // Loading only fills in the fields. The validation call is what bakes them, and without it the
  // outline would not follow the JSON.
  shape->OnValidate();
  EXPECT_EQ(shape->BakedOutline().size(), 1u + 4u + 4u)
      << "one straight segment, two touching the curved point";
}

TEST_F(SplineShapeTest, AProfileGivesItsLookAndNullKeepsTheShapesOwn) {
  SplineShape* shape = AddShape();
  shape->SetControlPoints(Hill());
  shape->m_FillTexture = "own-fill";
  shape->SetProfile(nullptr);
  EXPECT_EQ(shape->m_FillTexture, "own-fill") << "no profile: the shape's own look";

  // The shape takes the profile's values into its own fields, which is why they are read from the
  // shape below.
  auto profile = std::make_shared<SplineShapeProfile>();
  profile->m_FillTexture = "terrain-snow-fill";
  profile->m_FillColor = Color(0.9f, 0.95f, 1.0f, 1.0f);
  profile->m_FillTextureScale = {3.0f, 1.5f};
  profile->m_EdgeWidth = 0.4f;
  profile->m_EdgeTexture = "terrain-snow-edge";
  profile->m_EdgeColor = Color(1, 1, 1, 1);
  profile->m_EdgeTileLength = 2.5f;
  shape->SetProfile(profile);
  EXPECT_EQ(shape->m_FillTexture, "terrain-snow-fill");
  EXPECT_EQ(shape->m_FillColor, profile->m_FillColor);
  EXPECT_EQ(shape->m_FillTextureScale, glm::vec2(3.0f, 1.5f));
  EXPECT_EQ(shape->m_EdgeWidth, 0.4f);
  EXPECT_EQ(shape->m_EdgeTexture, "terrain-snow-edge");
  EXPECT_EQ(shape->m_EdgeTileLength, 2.5f);

  shape->m_FillTexture = "changed";
  // Each bake applies the profile again, so an edit to one of these fields lasts only until the
  // next bake while a profile is set.
  shape->Bake();
  EXPECT_EQ(shape->m_FillTexture, "terrain-snow-fill") << "while set, the profile's look wins";
}

TEST_F(SplineShapeTest, TheColliderOutlineHasItsOwnDetailAndTolerance) {
  if (!s_StandInRegistered)
    GTEST_SKIP() << "the physics collider is linked here; it is tested there";
  SplineShape* shape = AddShape();
  auto* collider = shape->gameObject().AddComponent<OutlineCollider>();
  shape->m_Subdivisions = 16;
  shape->m_ColliderDetail = 4;
  // Detail and subdivisions are set first, so this one call bakes both outlines: 65 points for
  // drawing and 17 for the collider.
  shape->SetControlPoints(Hill());
  EXPECT_EQ(shape->BakedOutline().size(), 1u + 4u * 16u);
  EXPECT_EQ(shape->BakedColliderOutline().size(), 1u + 4u * 4u);
  EXPECT_EQ(collider->m_Points, shape->BakedColliderOutline()) << "the collider gets its own";

  // The detail now equals the drawing's 16, so the tolerance alone accounts for the points that
  // are missing.
  shape->m_ColliderDetail = 16;
  shape->m_ColliderTolerance = 0.05f;
  shape->Bake();
  const std::size_t simplified = shape->BakedColliderOutline().size();
  EXPECT_LT(simplified, shape->BakedOutline().size()) << "points that barely bend are dropped";
  EXPECT_GE(simplified, 5u) << "the corners stay";
  EXPECT_EQ(collider->m_Points, shape->BakedColliderOutline());

  LogCapture log;
  shape->m_ColliderDetail = -3;
  shape->m_ColliderTolerance = -1.0f;
  shape->Bake();
  EXPECT_EQ(shape->m_ColliderDetail, 0);
  EXPECT_EQ(shape->m_ColliderTolerance, 0.0f);
  // Both negative values were raised to 0. Detail 0 uses the drawing's subdivisions and tolerance
  // 0 drops no points, so the two outlines match.
  EXPECT_EQ(shape->BakedColliderOutline(), shape->BakedOutline()) << "0 takes the drawing's";
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "m_ColliderDetail -3 is outside"));
}

}  // namespace
}  // namespace platform
