/// @file Progress: the base of the player's stored records, one per configuration.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace platform {
class FieldList;
}

namespace Korvan::Data {

class Config;

/// The player's state for one Config, kept as JSON text in the preference store. Derived
/// records name their stored fields in DescribeFields; `configId` is not stored, the key holds
/// it. Reading a damaged record never fails: what does not read keeps its default (logged).
class Progress {
 public:
  virtual ~Progress() = default;

  /// The stored fields (none in the base).
  virtual void DescribeFields(platform::FieldList& fields);
  /// The record's type in its key ("Meta_<type>_<config id>").
  virtual std::string TypeName() const { return "Progress"; }
  /// Back to the state of a player who never played.
  virtual void Reset() {}
  /// Called once the record's configuration is known; derived records take what they need.
  virtual void SetConfig(const Config& config);
  /// After reading: bring values that cannot be (negative counts) back in range, logging each.
  virtual void Validate(std::string_view where) { (void)where; }

  /// The stored form, and reading it back; the defaults are FieldList over DescribeFields.
  virtual nlohmann::json ToJson() const;
  virtual void FromJson(const nlohmann::json& json, std::string_view where);

  int configId = 0;
};

}  // namespace Korvan::Data
