/// @file MinigameView: the end-of-level minigame's screen, shown over the others.
#pragma once

#include "core/screens/View.h"

/// Screen singleton: the end-of-level minigame's screen, shown over the others.
class MinigameView : public View<MinigameView> {};
