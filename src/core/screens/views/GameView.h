/// @file GameView: the in-game screen: height, progress and the restart button.
#pragma once

#include "core/screens/View.h"

/// Screen singleton: the in-game screen: height, progress and the restart button.
class GameView : public View<GameView> {};
