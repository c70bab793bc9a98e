/*
 * Tests the bookkeeping that turns the pairs touching in each step into entered, stayed and exited
 * lists, without a physics world. A step is BeginStep, any number of Add calls, then EndStep,
 * which compares with the step before. Forget drops a collider's pairs between steps.
 */
#include "platform/physics/contacts/ContactPairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using Pairs = std::vector<ColliderPair>;

struct StepCase {
  std::string name;
  Pairs touching;  // as the world reports them: any order, repeats, either spelling
  Pairs entered;
  Pairs stayed;
  Pairs exited;
};

ColliderPair P(std::uint64_t a, std::uint64_t b) {
  // The order of the ids does not matter: P(7, 3) equals P(3, 7).
  return ColliderPair::Of(a, b);
}

TEST(ContactPairsTest, StepsGiveEnterStayExitSortedByPair) {
  // One sequence of steps; each row is the next step.
  const std::vector<StepCase> steps = {
      {"two pairs start", {P(7, 3), P(1, 2)}, {P(1, 2), P(3, 7)}, {}, {}},
      {"repeats and reversed spelling count once",
       {P(2, 1), P(1, 2), P(3, 7), P(7, 3)},
       {},
       {P(1, 2), P(3, 7)},
       {}},
      {"one leaves, one arrives", {P(1, 2), P(4, 5)}, {P(4, 5)}, {P(1, 2)}, {P(3, 7)}},
      {"nothing touches", {}, {}, {}, {P(1, 2), P(4, 5)}},
      {"a pair may come back", {P(3, 7)}, {P(3, 7)}, {}, {}},
  };
  // One object lives through all rows, so each row is judged against the last. In the third, {1-2,
  // 3-7} becomes {1-2, 4-5}: 4-5 enters, 1-2 stays, 3-7 exits.
  ContactPairs pairs;
  for (const StepCase& step : steps) {
    SCOPED_TRACE(step.name);
    pairs.BeginStep();
    for (ColliderPair pair : step.touching) pairs.Add(pair);
    const ContactPairs::Changes& changes = pairs.EndStep();
    EXPECT_EQ(changes.entered, step.entered);
    EXPECT_EQ(changes.stayed, step.stayed);
    EXPECT_EQ(changes.exited, step.exited);
  }
}

TEST(ContactPairsTest, ForgetExitsAColliderNowAndNotAgainAtTheNextStep) {
  ContactPairs pairs;
  pairs.BeginStep();
  pairs.Add(P(1, 2));
  pairs.Add(P(2, 3));
  pairs.Add(P(4, 5));
  pairs.EndStep();

  // Collider 2 is the second id in one pair and the first in the other, and both must go.
  const Pairs dropped = pairs.Forget(2);
  EXPECT_EQ(dropped, (Pairs{P(1, 2), P(2, 3)})) << "every remembered pair of collider 2 exits";
  EXPECT_FALSE(pairs.IsTouching(P(1, 2)));
  EXPECT_TRUE(pairs.IsTouching(P(4, 5)));

  pairs.BeginStep();
  pairs.Add(P(4, 5));
  const ContactPairs::Changes& changes = pairs.EndStep();
  EXPECT_TRUE(changes.exited.empty()) << "a forgotten pair must not exit a second time";
  EXPECT_EQ(changes.stayed, (Pairs{P(4, 5)}));
  // A collider with no pairs gives an empty list.
  EXPECT_TRUE(pairs.Forget(99).empty());
}

}  // namespace
}  // namespace platform
