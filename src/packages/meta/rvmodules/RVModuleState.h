/// @file RVModuleState: where a rewarded-video offer is in its life.
#pragma once

namespace Korvan::Meta::RVModules {

/// Idle: offered; Playing: played after a watched video; Complete, Bonus, Special, Closing:
/// as the screens decide; Hidden: not shown (also the end of its time as the current module).
enum class RVModuleState { Idle = 0, Playing = 1, Complete = 2, Bonus = 3, Special = 4, Closing = 5, Hidden = 6 };

}  // namespace Korvan::Meta::RVModules
