/// @file The benchmark world holds what its figures claim.
#include "platform/render/demo/StressScene.h"

#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/render/components/SplineShape.h"
#include "platform/render/components/SpriteRenderer.h"

#include "platform/render/RenderSceneFixture.h"

namespace platform {
namespace {

// Builds the benchmark world at a requested size, then compares the request with the visible
// renderers, the baked shape and the number of drawings the stage reports.
class StressSceneTest : public RenderSceneFixture {};

TEST_F(StressSceneTest, HoldsTheCountsItIsBuiltWith) {
  LogCapture log;
  Random::InitState(5);
  // Taken after seeding and compared after the build: a single draw from the shared generator
  // would change the state and fail the test.
  const Random::State before = Random::GetState();
  BuildRenderStressScene({300, 200, 120});
  EXPECT_EQ(Random::GetState(), before) << "placement uses its own numbers";
  int sprites = 0, lines = 0;
  const SplineShape* shape = nullptr;
  // Each cast that succeeds adds 1, so a renderer is counted by its actual type.
  for (Renderer* renderer : Renderer::Visible()) {
    sprites += dynamic_cast<SpriteRenderer*>(renderer) != nullptr;
    lines += dynamic_cast<LineRenderer*>(renderer) != nullptr;
    if (auto* found = dynamic_cast<SplineShape*>(renderer)) shape = found;
  }
  EXPECT_EQ(sprites, 300);
  EXPECT_EQ(lines, 200);
  // Stops the test here, as the next lines dereference the shape.
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->BakedOutline().size(), 120u);
  EXPECT_FALSE(shape->BakedFill().Empty()) << "the wavy ring fills";
  m_Stage.Render();
  // One drawing per sprite and line, plus two for the shape: 502.
  EXPECT_EQ(m_Stage.LastDrawingCount(), 300u + 200u + 2u) << "the shape draws fill and edge";
  EXPECT_EQ(log.Count(LogLevel::WARNING) + log.Count(LogLevel::ERROR), 0);
}

}  // namespace
}  // namespace platform
