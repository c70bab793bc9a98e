/*
 * Swaps out-of-range remote numbers for a usable one and logs a warning; values in range pass
 * silently.
 */
#include "core/remote/RemoteValueCheck.h"

#include "platform/log/Log.h"

namespace RemoteSettings {

bool KeepAtLeast(std::string_view record, std::string_view field, int& value, int minimum,
                 int fallback) {
  if (value >= minimum) return true;
  platform::Log::Warning("Remote setting {}.{} = {} is below {}; using {}", record, field, value,
                         minimum, fallback);
  // The fallback is not compared with the minimum, so callers must pass one that satisfies it.
  value = fallback;
  return false;
}

int IndexWithin(std::string_view record, std::string_view field, int index, int count,
                int fallback) {
  if (index >= 0 && index < count) return index;
  // Index 5 of 3 entries gives 2 with fallback 2, but 0 with fallback 4. An empty list also gives
  // 0, so check the count before indexing.
  const int used = fallback >= 0 && fallback < count ? fallback : 0;
  platform::Log::Warning("Remote setting {}.{} = {} is not an index of the {} entries; using {}",
                         record, field, index, count, used);
  return used;
}

}  // namespace RemoteSettings
