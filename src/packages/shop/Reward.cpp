/// @file Reward fields.
#include "packages/shop/Reward.h"

#include "platform/scene/FieldList.h"

namespace Korvan::Shop {

// Pairs each reward member with a key of the same spelling in the field list it is given.
void Reward::DescribeFields(platform::FieldList& fields) {
  fields.Add("useReward", useReward);
  fields.Add("rewardType", rewardType);
  fields.Add("rewardIcon", rewardIcon);
  fields.Add("equation", equation);
}

}  // namespace Korvan::Shop
