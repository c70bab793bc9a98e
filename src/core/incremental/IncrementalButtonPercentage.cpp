/*
 * Lets an upgrade button charge coins or play a rewarded video for a free step. SetRVState picks
 * the mode, a press follows it, and the video's result arrives later in OnRVBuyComplete, which
 * applies the step and signals the press.
 */
#include "core/incremental/IncrementalButtonPercentage.h"

#include "core/incremental/IncrementalDataWrapper.h"
#include "core/level/HapticOption.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Services.h"
#include "platform/ui/controls/Button.h"

#include <string>

void IncrementalButtonPercentage::DescribeFields(platform::FieldList& fields) {
  IncrementalButton::DescribeFields(fields);
  fields.Add("m_CurrencyContainer", m_CurrencyContainer);
  fields.Add("m_RVContainer", m_RVContainer);
  fields.Add("m_IncrementalDataType", m_IncrementalDataType);
  fields.Add("m_IsRV", m_IsRV);
}

void IncrementalButtonPercentage::SetUp() {
  // The record is fetched first so that it is in place when the base set-up runs.
  m_IncrementalData = IncrementalDataWrapper::GetDataByType(m_IncrementalDataType);
  IncrementalButton::SetUp();
}

void IncrementalButtonPercentage::OnIncrementButtonPressed() {
  if (m_IsRV) {
    RVBuy();
  } else {
    IncrementalButton::OnIncrementButtonPressed();
  }
  if (HapticOption::IsOn()) platform::Services::Haptics().Play(platform::HapticPulse::HEAVY);
}

void IncrementalButtonPercentage::UpdateValueDisplay() {
  platform::ui::Graphic* label = m_ValueDisplay.Get();
  if (label == nullptr) return;
  // The record holds a fraction: 1.25 is formatted as 125.
  SetText(label, FormatValue(m_IncrementalData->GetCurrentValue() * 100.0f));
}

void IncrementalButtonPercentage::SetRVState(bool state) {
  m_IsRV = state;
  if (state) {
    // A video costs no coins, so the button is enabled whatever the balance. The coin state leaves
    // the flag as it was.
    if (platform::ui::Button* button = m_IncrementButton.Get()) button->m_Interactable = true;
  }
  if (platform::SceneObject* coins = m_CurrencyContainer.Get()) coins->SetActive(!state);
  if (platform::SceneObject* video = m_RVContainer.Get()) video->SetActive(state);
  platform::Services::Publisher().OnRewardedVideoButtonShown(c_ShownPlacement);
}

void IncrementalButtonPercentage::RVBuy() {
  platform::PublisherSdk& sdk = platform::Services::Publisher();
  if (!sdk.IsRewardedVideoAvailable()) return;
  // The placement ends in the record's key, or is the bare prefix when there is no record.
  const std::string placement =
      std::string(c_VideoPlacementPrefix) + (m_IncrementalData != nullptr ? m_IncrementalData->Key() : "");
  // The video may end after the button is gone: the completion then finds nothing.
  const platform::Ref<IncrementalButtonPercentage> self(this);
  sdk.ShowRewardedVideo(
      [self](bool success) {
        if (IncrementalButtonPercentage* button = self.Get()) button->OnRVBuyComplete(success);
      },
      placement);
}

void IncrementalButtonPercentage::OnRVBuyComplete(bool success) {
  if (success) {
    // The offer is used up before the refresh, so the button redraws in its coin state. After a
    // failed video the state is kept, and the signal below lets listeners decide again.
    m_IsRV = false;
    if (m_IncrementalData != nullptr) m_IncrementalData->IncrementStep();
  }
  Refresh();
  m_OnIncremented.Invoke();
}
