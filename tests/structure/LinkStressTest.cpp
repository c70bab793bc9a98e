/*
 * Checks the link stress arithmetic on plain numbers, with no scene or physics behind it. A break
 * timer is stepped by hand until it reports an overload, then the load colour and the sign of the
 * load along the link are compared with fixed values.
 */
#include "structure/links/LinkStress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace structuretest {
namespace {

TEST(LinkStressTest, ALoadAtTheLimitBreaksAfterExactlyTheDelayInFixedSteps) {
  struct TimerCase {
    std::string name;
    std::vector<float> sqrLoads;  // one per step
    float sqrLimit;
    float delay;
    int breaksOnStep;  // 1-based; 0 = never
  };
  // A load equal to the limit counts as loaded. 0.02 has no exact binary form, so the first case
  // also pins that rounding in the sum does not push the break to step 6. In the third case the 50
  // on step 5 clears four loaded steps, so the five that count are 6 to 10.
  const std::vector<TimerCase> cases = {
      {"exactly at the limit, five steps of 0.02 make 0.1 s",
       {100, 100, 100, 100, 100, 100},
       100,
       0.1f,
       5},
      {"just under the limit never",
       {99.99f, 99.99f, 99.99f, 99.99f, 99.99f, 99.99f},
       100,
       0.1f,
       0},
      {"a step under the limit starts the count again",
       {100, 100, 100, 100, 50, 100, 100, 100, 100, 100},
       100,
       0.1f,
       10},
      {"no delay breaks on the first loaded step", {0, 120}, 100, 0.0f, 2},
      {"a limit of 0 counts every load, even none", {0, 0}, 0, 0.04f, 2},
  };
  for (const TimerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The timer belongs to the caller and is passed to each call, so it must live outside the step
    // loop and start at 0 for each case.
    float timer = 0.0f;
    int broke = 0;
    // Stops at the first break, so `broke` holds the earliest step, or stays 0 if there was none.
    for (std::size_t i = 0; i < c.sqrLoads.size() && broke == 0; ++i) {
      if (LinkStress::Overloaded(timer, c.sqrLoads[i], c.sqrLimit, 0.02f, c.delay)) {
        broke = static_cast<int>(i) + 1;
      }
    }
    EXPECT_EQ(broke, c.breaksOnStep);
  }
}

TEST(LinkStressTest, ColourRunsFromWhiteToRedAndStaysWhiteWithoutALimit) {
  EXPECT_EQ(LinkStress::Color(0.0f, 100.0f), platform::Color::White());
  // Green and blue fall by the plain ratio of the two arguments, 1 - 25 / 100 = 0.75; no square
  // root is taken. Past the limit the ratio is held at 1, so 400 gives the same red as 100.
  EXPECT_EQ(LinkStress::Color(25.0f, 100.0f), platform::Color(1.0f, 0.75f, 0.75f, 1.0f));
  EXPECT_EQ(LinkStress::Color(100.0f, 100.0f), platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(LinkStress::Color(400.0f, 100.0f), platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(LinkStress::Color(400.0f, 0.0f), platform::Color::White());
}

TEST(LinkStressTest, DirectionIsSquishWhenTheJointPushesTheSecondNodeAway) {
  // First node at the origin, second at (1, 0). The engine gives the force on the first node.
  const glm::vec3 first(0.0f);
  const glm::vec3 second(1.0f, 0.0f, 0.0f);
  // The second node lies towards +x, so a force of -5 on the first node points away from it, which
  // means the joint is pushing the two apart.
  EXPECT_EQ(LinkStress::Direction(first, second, {-5.0f, 0.0f}), 1) << "pushed apart: squeezed";
  EXPECT_EQ(LinkStress::Direction(first, second, {5.0f, 0.0f}), -1) << "pulled in: stretched";
  EXPECT_EQ(LinkStress::Direction(first, second, {0.0f, 0.0f}), 1) << "no load reads +1";
  EXPECT_EQ(LinkStress::Direction(first, second, {0.0f, 3.0f}), 1) << "across reads +1";
  EXPECT_EQ(LinkStress::Direction(first, first, {5.0f, 0.0f}), 1) << "nodes on one spot";
}

}  // namespace
}  // namespace structuretest
