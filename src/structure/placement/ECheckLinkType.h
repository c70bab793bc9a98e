/// @file ECheckLinkType: which line-of-sight test a link search runs.
#pragma once

/// Selects only what may block a candidate link; the kind of link (rigid, spring, rope) comes
/// from the node template's link template.
enum class ECheckLinkType {
  NORMAL = 0,  // blocked by the node manager's link collision mask
  SOFT = 1,    // blocked by its soft link collision mask
  NONE = 2,    // never blocked
};
