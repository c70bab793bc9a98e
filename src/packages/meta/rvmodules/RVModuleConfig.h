/// @file RVModuleConfig and RVModuleProgress: one rewarded-video offer as authored and as played.
#pragma once

#include "packages/data/Config.h"
#include "packages/data/Progress.h"
#include "packages/shop/Label.h"

#include <string>
#include <vector>

namespace Korvan::Meta::RVModules {

/// The kind of module to make (by its type name), its reward, how a watched bonus video
/// multiplies it, which tags are never multiplied, and what is paid when the reward has
/// nothing to give.
class RVModuleConfig : public Data::Config {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void OnValidate() override;
  std::shared_ptr<Data::Progress> CreateProgress() const override;

  /// The kind's type name (written "moduleType" in the file).
  std::string type;
  int rvMultiplier = 1;
  int RandomCollectibleId = 0;
  std::vector<Shop::Label> exceptionLabels;
  /// 0 for no fallback.
  int fallbackId = 0;
};

/// How often the offer was opened.
class RVModuleProgress : public Data::Progress {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  std::string TypeName() const override { return "RVModuleProgress"; }
  void Reset() override { moduleOpenCount = 0; }
  void Validate(std::string_view where) override;

  int moduleOpenCount = 0;
};

}  // namespace Korvan::Meta::RVModules
