/// @file Config: the base of the packages' authored configurations.
#pragma once

#include "platform/assets/DataAsset.h"

#include <memory>
#include <string>

namespace Korvan::Data {

class Progress;

/// One authored configuration of a package (a collectible, the daily reward, a mission board,
/// a video offer), loaded from `assets/Meta/`. Its `id` is unique among all configurations;
/// the player's progress on it is a Progress record of the kind CreateProgress makes.
class Config : public platform::DataAsset {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  /// A fresh progress record for this configuration, at its defaults.
  virtual std::shared_ptr<Progress> CreateProgress() const;

  int id = 0;
  /// For logs and the debug panel.
  std::string name;
};

}  // namespace Korvan::Data
