/// @file StructureSkinUnlockView: the structure skin unlock screen.
#pragma once

#include "core/screens/View.h"

/// Screen singleton: the structure skin unlock screen.
class StructureSkinUnlockView : public View<StructureSkinUnlockView> {};
