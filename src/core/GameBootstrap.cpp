/*
 * Prepares the game in two independent steps: one registers types and scenes and loads the upgrade
 * data, the other builds the local SDK, analytics and haptics and hands them to the platform's
 * service slots. The SDK and the analytics service share one event writer. The services own the
 * SDK, while LocalSdkDriver keeps a plain pointer to it for code that needs the concrete local
 * type.
 */
#include "core/GameBootstrap.h"

#include "core/config/CoreAssetTypes.h"
#include "core/phases/FSMManager.h"
#include "core/phases/IdleInputManager.h"
#include "core/abtests/ABTestManager.h"
#include "core/incremental/IncrementalCoinEconomy.h"
#include "core/incremental/IncrementalDataWrapper.h"
#include "core/incremental/IncrementalTypes.h"
#include "core/remote/RemoteConfigLoader.h"
#include "core/screens/UIManager.h"
#include "core/sdk/LocalSdkDriver.h"
#include "core/startup/GameScenes.h"
#include "core/startup/LoadGameScene.h"
#include "core/startup/Preload.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/persist/JsonFile.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/sdk/JsonLinesAnalytics.h"
#include "platform/sdk/LocalPublisherSdk.h"
#include "platform/sdk/LoggingHaptics.h"
#include "platform/sdk/Services.h"

#include <memory>
#include <system_error>

namespace {

constexpr const char* c_RemoteDefaultsAsset = "RemoteConfig/RemoteDefaults";

/// Lets the analytics service and the SDK write to the one events file.
class SharedAnalytics final : public platform::AnalyticsSdk {
 public:
  explicit SharedAnalytics(std::shared_ptr<platform::JsonLinesAnalytics> target)
      : m_Target(std::move(target)) {}
  void NewDesignEvent(const std::string& eventName, float eventValue) override {
    m_Target->NewDesignEvent(eventName, eventValue);
  }

 private:
  // Shared with the SDK, so the writer lives until the last of its holders is gone, whichever
  // service is replaced first.
  std::shared_ptr<platform::JsonLinesAnalytics> m_Target;
};

void RegisterCoreComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<IdleInputManager>("IdleInputManager");
  ComponentRegistry::Register<RemoteConfigLoader>("RemoteConfigLoader");
  ComponentRegistry::Register<Preload>("Preload");
  ComponentRegistry::Register<LoadGameScene>("LoadGameScene");
  ComponentRegistry::Register<ABTestManager>("ABTestManager");
  ComponentRegistry::Register<FSMManager>("FSMManager");
  ComponentRegistry::Register<UIManager>("UIManager");
  RegisterIncrementalComponents();
}

// Falls back to default settings when the file is missing or cannot be read as JSON, so a fresh
// data directory needs no set-up.
platform::LocalPublisherSdk::Settings ReadSdkSettings(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / platform::LocalPublisherSdk::c_SettingsFileName;
  std::error_code error;
  // The error-code overload reports a failed file query as false instead of throwing.
  if (!std::filesystem::is_regular_file(file, error)) return {};
  const std::optional<nlohmann::json> json = platform::JsonFile::Read(file);
  if (!json) return {};
  return platform::LocalPublisherSdk::Settings::FromJson(*json, file.string());
}

}  // namespace

// Types are registered first, so that the scenes and the upgrade data that follow find them known.
void RegisterGameScenes() {
  RegisterCoreAssetTypes();
  RegisterCoreComponents();
  GameScenes::Register();
  // Before any scene object asks for an upgrade, and for the whole run.
  IncrementalDataWrapper::LoadIncrementalDatas();
  IncrementalCoinEconomy::Install();
}

void WireLocalServices(const std::filesystem::path& dataDir) {
  auto events = std::make_shared<platform::JsonLinesAnalytics>(
      dataDir / platform::JsonLinesAnalytics::c_FileName);
  // Passes a copy of the shared pointer, since the analytics service below needs the same writer.
  auto sdk = std::make_unique<platform::LocalPublisherSdk>(ReadSdkSettings(dataDir), events);
  // Without the defaults asset the whole load is skipped, including the override file in the data
  // directory.
  if (const std::optional<std::filesystem::path> defaults =
          platform::Resources::FileFor(c_RemoteDefaultsAsset)) {
    sdk->LoadRemoteConfig(*defaults, dataDir / platform::LocalPublisherSdk::c_RemoteOverrideFileName);
  }
  // Must come before the move below, which leaves `sdk` null. The object itself stays where it is,
  // so the pointer holds for as long as the services keep this SDK.
  LocalSdkDriver::s_Sdk = sdk.get();
  platform::Services::SetPublisher(std::move(sdk));
  platform::Services::SetAnalytics(std::make_unique<SharedAnalytics>(events));
  platform::Services::SetHaptics(std::make_unique<platform::LoggingHaptics>());
}

platform::LocalPublisherSdk* GetLocalSdk() { return LocalSdkDriver::s_Sdk; }
