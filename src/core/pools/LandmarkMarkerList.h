/// @file LandmarkMarkerList: the pool of landmark entries on the landmark screens.
#pragma once

#include "core/pools/SiblingObjectList.h"

class LandmarkMarker;

/// Copies of one landmark entry (name, height, check mark, coin). Used where LandmarkMarker is
/// complete.
using LandmarkMarkerList = SiblingObjectList<LandmarkMarker>;
