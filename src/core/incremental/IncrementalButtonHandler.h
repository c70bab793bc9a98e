/// @file IncrementalButtonHandler: decides which upgrade buttons offer a rewarded video.
#pragma once

#include "core/incremental/IncrementalButtonPercentage.h"
#include "core/incremental/IncrementalRVStepData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"

#include <memory>
#include <vector>

/// Groups the upgrade buttons and sets each one's video state by the offer rule after every
/// press and refresh of any of them. Unless the remote settings allow several, only the first
/// eligible button in list order offers a video.
class IncrementalButtonHandler : public platform::Component {
 public:
  /// The offer rule; without one (logged) no button offers a video.
  std::shared_ptr<IncrementalRVStepData> m_IncrementalRvStepData;
  /// In the order that decides who gets the single offer.
  std::vector<platform::Ref<IncrementalButtonPercentage>> m_IncrementalButtons;

  void DescribeFields(platform::FieldList& fields) override;
  /// Listens to every button's presses and refreshes, then sets the states once.
  void Start() override;
  void OnDestroy() override;

  void RefreshButtons();

 private:
  std::vector<platform::SignalToken> m_Tokens;
  /// Set while RefreshButtons runs: a button it refreshes does not start it again.
  bool m_Refreshing = false;
};
