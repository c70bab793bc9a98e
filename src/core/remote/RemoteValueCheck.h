/// @file Checks on remote setting values: outside input, replaced with a logged default.
#pragma once

#include <string_view>

namespace RemoteSettings {

/// Replaces `value` by `fallback` unless it is at least `minimum`, logging the record, the
/// field, the value received and the value used. Returns true when the value was kept.
bool KeepAtLeast(std::string_view record, std::string_view field, int& value, int minimum,
                 int fallback);

/// An index into a list of `count` entries: `index` when valid, else `fallback` (or 0 when the
/// fallback is not valid either), logged. With no entries at all, 0.
int IndexWithin(std::string_view record, std::string_view field, int index, int count,
                int fallback);

}  // namespace RemoteSettings
