/// @file MainMenuView: the main menu: play, shop, settings and the upgrade buttons.
#pragma once

#include "core/screens/View.h"

/// Screen singleton: the main menu: play, shop, settings and the upgrade buttons.
class MainMenuView : public View<MainMenuView> {};
