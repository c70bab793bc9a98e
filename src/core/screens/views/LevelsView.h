/// @file LevelsView: the levels of one world in the level select.
#pragma once

#include "core/screens/View.h"

/// Screen singleton: the levels of one world in the level select.
class LevelsView : public View<LevelsView> {};
