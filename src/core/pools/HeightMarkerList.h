/// @file HeightMarkerList: the pool of on-screen height markers.
#pragma once

#include "core/pools/SiblingObjectList.h"

class HeightMarker;

/// Copies of one height marker (a height line with a metre label), reused for landmarks,
/// checkpoints and minigame scores. Used where HeightMarker is complete.
using HeightMarkerList = SiblingObjectList<HeightMarker>;
