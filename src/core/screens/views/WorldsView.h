/// @file WorldsView: the worlds list of the level select.
#pragma once

#include "core/screens/View.h"

/// Screen singleton: the worlds list of the level select.
class WorldsView : public View<WorldsView> {};
