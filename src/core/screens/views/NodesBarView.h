/// @file NodesBarView: the bar showing the node supply during play.
#pragma once

#include "core/screens/View.h"

/// Screen singleton: the bar showing the node supply during play.
class NodesBarView : public View<NodesBarView> {};
