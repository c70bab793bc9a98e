/// @file The line-length helper: planar and 3D lengths into the line's own material.
#include "support/EngineFixture.h"

#include "platform/render/components/LineRenderer.h"
#include "platform/render/material/Material.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "structure/input/PanningLine.h"

#include <gtest/gtest.h>

#include <memory>

namespace structuretest {
namespace {

class PanningLineTest : public platform::testing::EngineFixture {};

TEST_F(PanningLineTest, WritesTheLineLengthIntoItsOwnMaterial) {
  struct Case {
    bool is3D;
    float length;
  };
  // One material serves both cases, so a length written into it by either line would show up in
  // the HasProperty check.
  const auto shared = std::make_shared<platform::Material>("sprite");
  // The first stretch is 3-4-5 and the second runs 12 units along z alone. The planar length
  // therefore ignores the second stretch and gives 5, while the 3D length is 5 + 12 = 17.
  for (const Case c : {Case{false, 5.0f}, Case{true, 17.0f}}) {
    SCOPED_TRACE(c.is3D);
    platform::SceneObject* object = platform::SceneManager::CreateObject("Belt");
    auto* line = object->AddComponent<platform::LineRenderer>();
    line->SetSharedMaterial(shared);
    line->SetPositions({{0.0f, 0.0f, 0.0f}, {3.0f, 4.0f, 0.0f}, {3.0f, 4.0f, 12.0f}});
    auto* panning = object->AddComponent<PanningLine>();
    panning->m_3D = c.is3D;
    // The length is measured as frames run, so nothing can be read before one has passed.
    RunFrames(1);
    EXPECT_FLOAT_EQ(panning->m_Length, c.length);
    EXPECT_FLOAT_EQ(line->material().GetFloat(PanningLine::c_LineLengthProperty), c.length);
    EXPECT_FALSE(shared->HasProperty(PanningLine::c_LineLengthProperty))
        << "lines sharing a material keep their own lengths";

    // A shorter line with no depth measures 2 in both modes. It also shows that the new length
    // replaces the old one and is not added to it.
    line->SetPositions({{0.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}});
    RunFrames(1);
    EXPECT_FLOAT_EQ(line->material().GetFloat(PanningLine::c_LineLengthProperty), 2.0f)
        << "measured again after each frame";
  }
}

TEST_F(PanningLineTest, WithoutALineItDoesNothing) {
  platform::SceneObject* object = platform::SceneManager::CreateObject("Bare");
  auto* panning = object->AddComponent<PanningLine>();
  // Two frames, so that both the start and a later update run without a line renderer; the length
  // keeps its initial 0.
  RunFrames(2);
  EXPECT_FLOAT_EQ(panning->m_Length, 0.0f);
}

}  // namespace
}  // namespace structuretest
