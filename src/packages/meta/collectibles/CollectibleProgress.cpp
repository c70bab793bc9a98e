/// @file CollectibleProgress fields and checks.
#include "packages/meta/collectibles/CollectibleProgress.h"

#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

#include <algorithm>
#include <cmath>

namespace Korvan::Meta::Collectibles {

// Exposes the stored state by name and brings it back to usable values, wholly with Reset or field
// by field with Validate. A bad amount therefore costs the player neither the show count nor the
// random stream.
void CollectibleProgress::DescribeFields(platform::FieldList& fields) {
  fields.Add("amount", amount);
  fields.Add("showCount", showCount);
  fields.Add("nextPickId", nextPickId);
  fields.Add("randomState", randomState);
}

void CollectibleProgress::Reset() {
  amount = 0.0;
  showCount = 0;
  nextPickId = 0;
  randomState.clear();
}

void CollectibleProgress::Validate(std::string_view where) {
  // NaN is not below 0.0 by comparison, so the finite test is needed to catch it.
  if (!std::isfinite(amount) || amount < 0.0) {
    platform::Log::Warning("{}: a collected amount of {} cannot be; it is 0", where, amount);
    amount = 0.0;
  }
  if (showCount < 0) {
    platform::Log::Warning("{}: a show count of {} cannot be; it is 0", where, showCount);
    showCount = 0;
  }
  // RandomStream narrows these words to 32 bits; 4294967296 would turn into 0 there, so larger
  // values are refused here.
  const bool wordsFit = std::all_of(randomState.begin(), randomState.end(),
                                    [](std::int64_t word) { return word >= 0 && word <= 0xFFFFFFFFLL; });
  if (!randomState.empty() && (randomState.size() != 4 || !wordsFit)) {
    platform::Log::Warning("{}: the random state is damaged; the draws start again", where);
    randomState.clear();
  }
}

}  // namespace Korvan::Meta::Collectibles
