/// @file ZoningColor: a list of colours, bottom to top, for a sky or zone gradient.
#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/math/Color.h"

#include <vector>

/// The colours of a gradient from bottom to top (the sky above the level's top, a zone's tint).
/// The zoning sets of the level's look derive from it.
class ZoningColor : public platform::DataAsset {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  std::vector<platform::Color> m_Colors;
};
