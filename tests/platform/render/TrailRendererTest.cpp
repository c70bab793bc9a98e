/// @file The trail renderer: recording by distance, expiry by age, and width and colour by age.
#include "platform/render/components/TrailRenderer.h"

#include "platform/time/Time.h"

#include "platform/render/RenderSceneFixture.h"

#include <cmath>
#include <vector>

namespace platform {
namespace {

// Moves an object along x and checks which of its places the trail keeps and how it draws them.
// Most tests pass the time straight to Record; the others set the global game time, which
// LateUpdate and rendering read. That clock is shared by the whole process, so it is reset before
// and after each test. A lifetime of one second and a spacing of 0.5 let ages be read directly as
// fractions.
class TrailRendererTest : public RenderSceneFixture {
 protected:
  void SetUp() override {
    RenderSceneFixture::SetUp();
    Time::Reset();
    m_Object = CreateObject("comet");
    m_Trail = m_Object->AddComponent<TrailRenderer>();
    m_Trail->m_Time = 1.0f;
    m_Trail->m_MinVertexDistance = 0.5f;
  }
  void TearDown() override {
    Time::Reset();
    RenderSceneFixture::TearDown();
  }
  void MoveAndRecord(float x, float now) {
    m_Object->transform().SetPosition({x, 0, 0});
    m_Trail->Record(now);
  }
  // Copies out the x values, oldest point first, so a whole trail can be compared at once.
  std::vector<float> RecordedX() const {
    std::vector<float> xs;
    for (int i = 0; i < m_Trail->positionCount(); ++i) xs.push_back(m_Trail->GetPosition(i).x);
    return xs;
  }

  SceneObject* m_Object = nullptr;
  TrailRenderer* m_Trail = nullptr;
};

TEST_F(TrailRendererTest, PointsRespectTheMinimumDistanceAndExpireByAge) {
  struct Step {
    float x;
    float now;
    std::vector<float> expected;
    const char* why;
  };
  // The steps build on one another, so their order matters. Distances are multiples of 0.25, which
  // floats hold exactly, so the 0.5 limit is met without rounding. At t = 2.5 the points from 0.2
  // and 1.0 are 2.3 and 1.5 seconds old, and both are gone.
  const std::vector<Step> steps = {
      {0.0f, 0.0f, {0.0f}, "the first place is always recorded"},
      {0.25f, 0.1f, {0.0f}, "0.25 from the last point: too close"},
      {0.5f, 0.2f, {0.0f, 0.5f}, "0.5 from the last point: recorded"},
      {0.75f, 0.5f, {0.0f, 0.5f}, "0.25 from the last point: too close"},
      {1.0f, 1.0f, {0.0f, 0.5f, 1.0f}, "the first point is exactly one second old: kept"},
      {1.25f, 1.0625f, {0.5f, 1.0f}, "the first point is past its second: dropped"},
      {1.5f, 2.5f, {1.5f}, "everything expired; the object's place starts again"},
  };
  for (const Step& step : steps) {
    MoveAndRecord(step.x, step.now);
    EXPECT_EQ(RecordedX(), step.expected) << step.why << " (at t = " << step.now << ")";
  }
}

TEST_F(TrailRendererTest, NotEmittingShrinksAwayAndClearForgets) {
  MoveAndRecord(0.0f, 0.0f);
  MoveAndRecord(1.0f, 0.5f);
  m_Trail->m_Emitting = false;
  // The object is a full unit from the last point, so only m_Emitting keeps this place out.
  MoveAndRecord(2.0f, 0.6f);
  EXPECT_EQ(RecordedX(), (std::vector<float>{0.0f, 1.0f})) << "nothing new while not emitting";
  // The first point is now 1.2 seconds old and goes; the second is 0.7 and stays.
  MoveAndRecord(3.0f, 1.2f);
  EXPECT_EQ(RecordedX(), (std::vector<float>{1.0f})) << "old points still expire";
  m_Trail->m_Emitting = true;
  m_Trail->Clear();
  EXPECT_EQ(m_Trail->positionCount(), 0);
  // Without Clear the point from t = 0.5 would be only 0.8 seconds old and still be joined to this
  // one.
  MoveAndRecord(9.0f, 1.3f);
  EXPECT_EQ(RecordedX(), (std::vector<float>{9.0f})) << "no streak back to the old places";
}

TEST_F(TrailRendererTest, LateUpdateRecordsAtGameTime) {
  Time::time = 4.0f;
  m_Trail->LateUpdate();
  m_Object->transform().SetPosition({2, 0, 0});
  Time::time = 5.5f;
  m_Trail->LateUpdate();
  EXPECT_EQ(RecordedX(), (std::vector<float>{2.0f})) << "the point of t = 4 expired by t = 5.5";
}

TEST_F(TrailRendererTest, DrawsFromTheObjectWithWidthAndColourByAge) {
  AddCamera();
  m_Trail->m_Width = 1.0f;
  m_Trail->m_WidthCurve = AnimationCurve::Linear(0, 1, 1, 0);
  m_Trail->m_ColorKeys = {{0.0f, Color(1, 0, 0, 1)}, {1.0f, Color(0, 0, 1, 1)}};
  MoveAndRecord(0.0f, 0.0f);
  MoveAndRecord(2.0f, 0.5f);
  m_Object->transform().SetPosition({3, 0, 0});  // moved since the last record
  Time::time = 0.5f;
  m_Stage.Render();
  const DrawList& list = m_Device.LastDrawList();
  // Each place gives two vertices, one per side: 0 and 1 for the object, 2 and 3 for the newest
  // point, 4 and 5 for the oldest.
  ASSERT_EQ(list.vertices.size(), 6u) << "the object's place and two recorded points";
  EXPECT_NEAR(list.vertices[0].position.x, 3.0f, 1e-5f) << "the trail starts at the object";
  EXPECT_NEAR(std::abs(list.vertices[0].position.y), 0.5f, 1e-5f) << "full width at age 0";
  EXPECT_EQ(list.vertices[0].color, PackPremultiplied({1, 0, 0, 1})) << "age 0 colour";
  // Age 0.5 of a lifetime of 1 gives width 0.5, so each side is 0.25 from the middle line.
  EXPECT_NEAR(std::abs(list.vertices[4].position.y), 0.25f, 1e-5f)
      << "half a lifetime old: half width";
  EXPECT_EQ(list.vertices[4].color, PackPremultiplied({0.5f, 0, 0.5f, 1}));

  // Record is not called again, so rendering itself has to leave out the point that is 1.2 seconds
  // old; the object and one point remain, four vertices.
  Time::time = 1.2f;
  m_Stage.Render();
  EXPECT_EQ(m_Device.LastDrawList().vertices.size(), 4u)
      << "a point that expired since the last record is not drawn";
}

}  // namespace
}  // namespace platform
