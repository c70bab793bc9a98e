/// @file The id that binds routines and delayed calls to whatever owns them.
#pragma once

#include <cstdint>

namespace platform {

/// Identifies the owner of routines and delayed calls (a component's id); 0 means no owner.
using OwnerId = std::uint64_t;

inline constexpr OwnerId c_NoOwner = 0;

}  // namespace platform
