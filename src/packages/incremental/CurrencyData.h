/// @file CurrencyData: the coins a new player starts with.
#pragma once

#include "platform/assets/DataAsset.h"

#include <memory>
#include <string>

namespace IncrementalFramework {

/// The currency's authored start: the balance a player without a saved balance gets.
class CurrencyData : public platform::DataAsset {
 public:
  /// Where the asset was authored; it is loaded by the bare file name, folder and extension
  /// stripped (ResourceName()).
  static constexpr const char* c_ResourceFilePath = "Assets/Resources/IncrementalCurrencyData.asset";

  /// The coins a new player starts with.
  int m_BaseAmount = 100;

  int BaseAmount() const { return m_BaseAmount; }

  void DescribeFields(platform::FieldList& fields) override;
  /// A negative start is logged and replaced by 0.
  void OnValidate() override;

  /// "IncrementalCurrencyData": c_ResourceFilePath without its folders and extension.
  static std::string ResourceName();
  /// The asset from the resource store; one with the defaults (logged) when it does not load.
  static std::shared_ptr<CurrencyData> Load();
};

}  // namespace IncrementalFramework
