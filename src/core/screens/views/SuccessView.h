/// @file SuccessView: the success screen of a won level; it shows itself after its delay.
#pragma once

#include "core/screens/View.h"

/// Screen singleton: the success screen of a won level; it shows itself after its delay.
class SuccessView : public View<SuccessView> {};
