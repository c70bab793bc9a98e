/// @file The game's upgrade tests: configurations in an asset root of their own, a publishing
/// SDK whose rewarded videos the test plays out, and recorded haptics.
#pragma once

#include "core/support/CoreFixture.h"

#include "core/incremental/IncrementalDataWrapper.h"
#include "core/incremental/IncrementalTypes.h"
#include "platform/assets/Resources.h"
#include "platform/sdk/HapticService.h"
#include "platform/sdk/Services.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace coretest {

/// Rewarded videos that are available while `videoAvailable` and end when the test calls
/// FinishVideo; every other operation answers quietly.
class RewardedVideoSdk final : public platform::PublisherSdk {
 public:
  bool videoAvailable = true;
  /// Placements of the videos shown, in order.
  std::vector<std::string> shown;
  /// Placements reported by OnRewardedVideoButtonShown, in order.
  std::vector<std::string> buttonsShown;

  /// Ends the video shown last, earned or not.
  void FinishVideo(bool earned) {
    BoolCallback pending = std::exchange(m_Pending, {});
    if (pending) pending(earned);
  }
  bool VideoPlaying() const { return static_cast<bool>(m_Pending); }

  bool IsRewardedVideoAvailable() const override { return videoAvailable && !m_Pending; }
  void ShowRewardedVideo(BoolCallback onComplete, const std::string& placement) override {
    shown.push_back(placement);
    m_Pending = std::move(onComplete);
  }
  void OnRewardedVideoButtonShown(const std::string& placement) override { buttonsShown.push_back(placement); }

  void OnGameInteractable() override {}
  void ShowBanner(FloatCallback) override {}
  void HideBanner() override {}
  void ShowCrossPromo(Callback, Callback) override {}
  void HideCrossPromo() override {}
  void OnGameStarted(const std::string&, const Properties&, const Properties&) override {}
  void OnGameFinished(bool, float, const std::string&, const Properties&, const Properties&) override {}
  void TrackCustomEvent(const std::string&, const Properties&, const std::string&, const std::string&,
                        const Properties&) override {}
  std::string GetStoredCurrentLevel() const override { return {}; }
  int GetStoredGameCount() const override { return 0; }
  bool IsInterstitialAvailable() const override { return false; }
  void ShowInterstitial(Callback onComplete, bool, const std::string&) override {
    if (onComplete) onComplete();
  }
  int SubscribeOnRewardedVideoLoaded(BoolCallback) override { return 1; }
  void UnSubscribeOnRewardedVideoLoaded(int) override {}
  void ShowGDPRSettings(Callback) override {}
  int SubscribeOnInitFinishedEvent(BoolCallback) override { return 1; }
  void UnSubscribeOnInitFinishedEvent(int) override {}
  int SubscribeToOnPrivacyOpened(Callback) override { return 1; }
  void UnsubscribeToOnPrivacyOpened(int) override {}
  int SubscribeToOnPrivacyClosed(Callback) override { return 1; }
  void UnsubscribeToOnPrivacyClosed(int) override {}
  std::optional<nlohmann::json> GetRemoteRecord(std::string_view) const override { return std::nullopt; }

 private:
  BoolCallback m_Pending;
};

/// Counts the pulses played.
class CountingHaptics final : public platform::HapticService {
 public:
  std::vector<platform::HapticPulse> pulses;
  void Play(platform::HapticPulse pulse) override { pulses.push_back(pulse); }
};

/// A core test with its own asset root (configurations, records, the currency asset), the
/// rewarded-video SDK and counted haptics.
class IncrementalCoreFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    m_PreviousRoot = platform::Resources::Root();
    platform::Resources::SetRoot(m_Assets.Path());
    IncrementalDataWrapper::Reset();
    RegisterIncrementalComponents();
    auto sdk = std::make_unique<RewardedVideoSdk>();
    m_Videos = sdk.get();
    platform::Services::SetPublisher(std::move(sdk));
    auto haptics = std::make_unique<CountingHaptics>();
    m_Haptics = haptics.get();
    platform::Services::SetHaptics(std::move(haptics));
    Write("IncrementalCurrencyData", R"({"type": "CurrencyData", "version": 1, "m_BaseAmount": 100})");
  }
  void TearDown() override {
    IncrementalDataWrapper::Reset();
    platform::Resources::SetRoot(m_PreviousRoot);
    CoreFixture::TearDown();
  }

  void Write(const std::string& path, const std::string& json) {
    const std::filesystem::path file = m_Assets.Path() / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }
  /// A record at `path` (also its key) with its value at step 0, its increment, its last step
  /// and its price growth; the base price is 100.
  void WriteRecord(const std::string& path, float value, float increment = 1.0f, int maxStep = -1,
                   float multiplier = 1.07f) {
    Write(path, R"({"type": "IncrementalData", "version": 1, "m_Key": ")" + path + R"(", "m_BaseValue": )" +
                    std::to_string(value) + R"(, "m_ValueIncrementationPerStep": )" + std::to_string(increment) +
                    R"(, "m_MaxStep": )" + std::to_string(maxStep) + R"(, "m_PriceMultiplier": )" +
                    std::to_string(multiplier) + "}");
  }
  /// A configuration file with its id and its (type, record path) entries.
  void WriteConfig(const std::string& name, int id, const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string list;
    for (const auto& [type, record] : entries) {
      if (!list.empty()) list += ", ";
      list += R"({"type": ")" + type + R"(", "data": ")" + record + R"("})";
    }
    Write(std::string(IncrementalDataWrapper::c_ConfigFolder) + "/" + name,
          R"({"type": "IncrementalDataConfig", "version": 1, "m_ID": )" + std::to_string(id) +
              R"(, "m_TypedIncrementalDatas": [)" + list + "]}");
  }
  /// A full configuration whose INCOME value at step 0 is `income`, to tell them apart.
  void WriteFullConfig(const std::string& name, int id, float income) {
    WriteRecord("Records/" + name + "Pin", 20.0f, 1.0f, 10);
    WriteRecord("Records/" + name + "Income", income, 0.1f);
    WriteRecord("Records/" + name + "Base", 5.0f, 1.0f, 15);
    WriteConfig(name, id,
                {{"STARTPIN", "Records/" + name + "Pin"},
                 {"INCOME", "Records/" + name + "Income"},
                 {"BASE_STRUCTURE", "Records/" + name + "Base"}});
  }

  platform::testing::TempDir m_Assets;
  std::filesystem::path m_PreviousRoot;
  RewardedVideoSdk* m_Videos = nullptr;
  CountingHaptics* m_Haptics = nullptr;
};

}  // namespace coretest
