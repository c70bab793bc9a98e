/*
 * Decides which upgrade buttons offer a video, by walking the list in order and asking the offer
 * rule about each button's record. Start subscribes to the buttons' signals, so a press or refresh
 * of one re-evaluates them all.
 */
#include "core/incremental/IncrementalButtonHandler.h"

#include "core/remote/RemoteConfigLoader.h"
#include "platform/assets/AssetField.h"
#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"

void IncrementalButtonHandler::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_IncrementalRvStepData", m_IncrementalRvStepData);
  fields.Add("m_IncrementalButtons", m_IncrementalButtons);
}

void IncrementalButtonHandler::Start() {
  if (m_IncrementalRvStepData == nullptr) {
    platform::Log::Warning("Upgrade buttons on '{}' have no video offer rule; none offers a video",
                           gameObject().GetName());
  }
  for (const platform::Ref<IncrementalButtonPercentage>& ref : m_IncrementalButtons) {
    IncrementalButtonPercentage* button = ref.Get();
    if (button == nullptr) continue;
    m_Tokens.push_back(button->OnIncremented().Subscribe([this] { RefreshButtons(); }));
    m_Tokens.push_back(button->OnRefreshed().Subscribe([this] { RefreshButtons(); }));
  }
  RefreshButtons();
}

// The callbacks capture this, so the subscriptions must end with the component.
void IncrementalButtonHandler::OnDestroy() { m_Tokens.clear(); }

void IncrementalButtonHandler::RefreshButtons() {
  // SetRVState may lead a button to signal again; without this guard that would restart the loop
  // midway.
  if (m_Refreshing) return;
  m_Refreshing = true;
  const bool allowMultiple = RemoteConfigLoader::RemoteIncrementalRVSettings.AllowMultipleRVs;
  int offers = 0;
  for (const platform::Ref<IncrementalButtonPercentage>& ref : m_IncrementalButtons) {
    IncrementalButtonPercentage* button = ref.Get();
    if (button == nullptr) continue;
    // If the rule accepts the second and third buttons, only the second gets the offer, or both
    // when several are allowed.
    const bool state = (allowMultiple || offers == 0) && m_IncrementalRvStepData != nullptr &&
                       m_IncrementalRvStepData->GetRVState(button->IncrementalData().get());
    button->SetRVState(state);
    if (state) ++offers;
  }
  m_Refreshing = false;
}
