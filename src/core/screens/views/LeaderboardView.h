/// @file LeaderboardView: the height leaderboard shown after the success screen.
#pragma once

#include "core/screens/View.h"

/// Screen singleton: the height leaderboard shown after the success screen.
class LeaderboardView : public View<LeaderboardView> {};
