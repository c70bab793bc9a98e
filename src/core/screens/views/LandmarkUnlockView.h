/// @file LandmarkUnlockView: the landmark cards shown over the success screen.
#pragma once

#include "core/screens/View.h"

/// Screen singleton: the landmark cards shown over the success screen.
class LandmarkUnlockView : public View<LandmarkUnlockView> {};
