/// @file IncrementalButtonPercentage: the game's upgrade button, with a rewarded-video state.
#pragma once

#include "core/incremental/EIncrementalDataType.h"
#include "packages/incremental/IncrementalButton.h"

namespace platform {
class SceneObject;
}

/// An upgrade button bound by kind to the current configuration's record. It shows its value
/// as a percentage (value × 100) and has two states: paying with coins (m_CurrencyContainer
/// shown) and a free step for a rewarded video (m_RVContainer shown), which its handler sets.
class IncrementalButtonPercentage : public IncrementalFramework::IncrementalButton {
 public:
  /// The video placement reported whenever the state is set.
  static constexpr const char* c_ShownPlacement = "StartingBonus_RV";
  /// The video placement shown: this prefix and the record's key.
  static constexpr const char* c_VideoPlacementPrefix = "RVIncremental";

  platform::Ref<platform::SceneObject> m_CurrencyContainer;
  platform::Ref<platform::SceneObject> m_RVContainer;
  EIncrementalDataType m_IncrementalDataType = EIncrementalDataType::STARTPIN;
  bool m_IsRV = false;

  const std::shared_ptr<IncrementalFramework::IncrementalData>& IncrementalData() const { return m_IncrementalData; }
  bool IsRV() const { return m_IsRV; }

  void DescribeFields(platform::FieldList& fields) override;

  /// In the video state a video, otherwise the coin purchase; a heavy pulse either way.
  void OnIncrementButtonPressed() override;
  void UpdateValueDisplay() override;

  /// Stores the state, shows its container, makes the button pressable in the video state,
  /// and reports the shown button to the SDK (on every call).
  void SetRVState(bool state);
  /// Shows a rewarded video when one is available; nothing otherwise.
  void RVBuy();
  /// A watched video gives a free step; in every case the button refreshes and reports the
  /// press.
  void OnRVBuyComplete(bool success);

 protected:
  /// Takes the record of m_IncrementalDataType from the configuration in force, then the
  /// base set-up.
  void SetUp() override;
};
