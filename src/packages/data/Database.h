/// @file Database: the authored list of the packages' configurations.
#pragma once

#include "platform/assets/DataAsset.h"

#include <string>
#include <vector>

namespace Korvan::Data {

/// `assets/Meta/Database.json`: the paths of every configuration the data store loads, in the
/// order their progress records are listed.
class Database : public platform::DataAsset {
 public:
  static constexpr const char* c_DefaultPath = "Meta/Database";

  void DescribeFields(platform::FieldList& fields) override;

  std::vector<std::string> configs;
};

}  // namespace Korvan::Data
