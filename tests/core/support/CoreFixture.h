/// @file The engine fixture with the game flow's statics reset and a recording SDK wired.
#pragma once

#include "support/EngineFixture.h"
#include "core/support/FakePublisherSdk.h"
#include "core/support/RecordingAnalytics.h"

#include "core/ads/AdsManager.h"
#include "core/config/CoreAssetTypes.h"
#include "core/abtests/ABTestManager.h"
#include "core/remote/RemoteConfigLoader.h"
#include "core/rewards/ChestEvents.h"
#include "core/rewards/CoinEconomy.h"
#include "core/rewards/RewardManager.h"
#include "core/screens/UIManager.h"
#include "core/sdk/LocalSdkDriver.h"
#include "core/singletons/SingletonMB.h"
#include "platform/assets/Resources.h"
#include "platform/debug/panel/DebugPanel.h"
#include "platform/log/Log.h"
#include "platform/sdk/Services.h"

#include <memory>

namespace coretest {

/// Every test starts from a fresh run: default remote records, no A/B set, no rewards, no
/// listeners left by an earlier test, and a recording SDK and analytics service.
class CoreFixture : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ResetRun();
    auto sdk = std::make_unique<FakePublisherSdk>();
    m_Sdk = sdk.get();
    platform::Services::SetPublisher(std::move(sdk));
    auto analytics = std::make_unique<RecordingAnalytics>();
    m_Analytics = analytics.get();
    platform::Services::SetAnalytics(std::move(analytics));
    platform::Resources::Clear();
    RegisterCoreAssetTypes();
  }

  void TearDown() override {
    EngineFixture::TearDown();
    ResetRun();
    platform::Services::Reset();
  }

  static void ResetRun() {
    RemoteConfigLoader::ResetStatics();
    RemoteConfigLoader::OnInitFinishedEvent().Clear();
    ABTestManager::m_CurrentTest.reset();
    RewardManager::ClearLevelRewards();
    CoinEconomy::Reset();
    ChestEvents::EventOnChestAnimationComplete().Clear();
    UIManager::EventOnUIDisplay().Clear();
    AdsManager::SetCallbackTimeout(AdsManager::c_DefaultCallbackTimeout);
    LocalSdkDriver::s_Sdk = nullptr;
    SingletonRegistry::ResetQuitting();
    platform::DebugPanel::Reset();
  }

  FakePublisherSdk* m_Sdk = nullptr;
  RecordingAnalytics* m_Analytics = nullptr;
};

}  // namespace coretest
