/// @file ParsingMasks: the options of a data store write.
#pragma once

namespace Korvan::Data {

/// Flags of DataStore::Write. Records are kept as JSON text only, so Bin adds nothing; Force
/// also commits the preference store to disk at once.
enum class ParsingMasks : int { None = 0, Json = 1, Bin = 2, JsonNBin = 3, Force = 128 };

constexpr ParsingMasks operator|(ParsingMasks a, ParsingMasks b) {
  return static_cast<ParsingMasks>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(ParsingMasks value, ParsingMasks flag) {
  return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// What a pause writes, and what a claim writes before its effects: everything, on disk now.
inline constexpr ParsingMasks c_ForceWrite = ParsingMasks::Force | ParsingMasks::JsonNBin;

}  // namespace Korvan::Data
