/// @file FailureView: the failure screen with its restart and revive offers.
#pragma once

#include "core/screens/View.h"

/// Screen singleton: the failure screen with its restart and revive offers.
class FailureView : public View<FailureView> {};
