/// @file LinkSearchConstants: the fixed tuning of node placement and its link search.
#pragma once

/// The node manager's constants (the defaults of the structure parameters). The node manager
/// derives from this so they read as `BallManager::c_DefaultMaxLinkCount`. Distances are in
/// units, squared where the name says so.
struct LinkSearchConstants {
  static constexpr int c_DefaultMaxLinkCount = 5;
  static constexpr float c_DefaultDetectionAngleRange = 22.5f;  // degrees per sector
  static constexpr float c_DefaultMinSqrDistance = 1.0f;
  static constexpr float c_DefaultMaxSqrDistance = 20.25f;
  static constexpr float c_DefaultFixPointDetectionRange = 0.75f;
  static constexpr float c_DefaultMaxDistanceMargin = 2.0f;

  /// The squared reach of the link search (24.25, about 4.92 units): a node this far is linked
  /// on release even though its preview, limited to c_DefaultMaxSqrDistance, is not shown.
  static constexpr float c_RealMaxSqrDist =
      c_DefaultMaxSqrDistance + c_DefaultMaxDistanceMargin * c_DefaultMaxDistanceMargin;
  /// 16 sectors of c_DefaultDetectionAngleRange cover the full turn.
  static constexpr int c_SectorCount = 16;
};

static_assert(LinkSearchConstants::c_RealMaxSqrDist == 24.25f);
static_assert(LinkSearchConstants::c_SectorCount *
                  LinkSearchConstants::c_DefaultDetectionAngleRange ==
              360.0f);
