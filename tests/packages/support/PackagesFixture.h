/// @file A headless engine with the meta-game packages: a set clock, a wallet and a shop stand-in,
/// and launches of the fabric that keep the preference file between them.
#pragma once

#include "support/EngineFixture.h"
#include "packages/data/DataStore.h"
#include "packages/events/FixedClock.h"
#include "packages/events/TimeManager.h"
#include "packages/meta/MetaTypes.h"
#include "packages/meta/collectibles/CollectibleGrants.h"
#include "packages/meta/collectibles/CollectibleViewModel.h"
#include "packages/meta/missions/MissionTracker.h"
#include "packages/meta/rvmodules/RVModuleKinds.h"
#include "packages/pattern/FabricFacade.h"
#include "packages/pattern/FabricPatchKinds.h"
#include "packages/pattern/FabricTailor.h"
#include "packages/shop/Shop.h"
#include "platform/assets/Resources.h"
#include "platform/debug/panel/DebugPanel.h"
#include "platform/persist/Prefs.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace packagestest {

/// The game's wallet as the packages see it: coins added through the currency callback and kept
/// in the preference store, as the game keeps its balance.
inline constexpr const char* c_WalletKey = "IncrementalCurrency";

/// The shop's items as item rewards see them.
class FakeShop : public Korvan::Meta::Collectibles::ItemCatalogue {
 public:
  struct Entry {
    int id;
    Korvan::Shop::Label category;
    bool locked;
  };

  std::vector<Korvan::Meta::Collectibles::ItemChoice> LockedItems(Korvan::Shop::Label category) const override {
    std::vector<Korvan::Meta::Collectibles::ItemChoice> locked;
    for (const Entry& entry : m_Items) {
      if (entry.locked && entry.category == category) locked.push_back({entry.id, "skin" + std::to_string(entry.id)});
    }
    return locked;
  }
  bool IsLocked(int itemId) const override {
    return std::any_of(m_Items.begin(), m_Items.end(), [&](const Entry& e) { return e.id == itemId && e.locked; });
  }
  bool Unlock(int itemId) override {
    for (Entry& entry : m_Items) {
      if (entry.id == itemId && entry.locked) {
        entry.locked = false;
        m_Unlocked.push_back(itemId);
        return true;
      }
    }
    return false;
  }

  std::vector<Entry> m_Items;
  std::vector<int> m_Unlocked;
};

class PackagesFixture : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    m_OriginalRoot = platform::Resources::Root();
    ResetPackages();
    platform::DebugPanel::Reset();
    Korvan::Meta::RegisterMetaTypes();
    m_Clock = std::make_shared<Korvan::Events::FixedClock>(Korvan::Events::FixedClock::UtcOf(2025, 3, 10, 9), 0);
    Korvan::Events::TimeManager::SetClock(m_Clock);
    m_Shop = std::make_shared<FakeShop>();
    m_Shop->m_Items = {{501, Korvan::Shop::Label::Structure, true},
                       {502, Korvan::Shop::Label::Structure, true},
                       {601, Korvan::Shop::Label::Worker, true}};
    InstallGrants();
  }

  void TearDown() override {
    Quit();
    EngineFixture::TearDown();
    ResetPackages();
    platform::DebugPanel::Reset();
    platform::Resources::SetRoot(m_OriginalRoot);
  }

  static void ResetPackages() {
    Korvan::Data::DataStore::Reset();
    Korvan::Pattern::FabricFacade::Reset();
    Korvan::Pattern::FabricTailor::Reset();
    Korvan::Events::TimeManager::Reset();
    Korvan::Meta::Collectibles::CollectibleGrants::Reset();
    Korvan::Meta::Missions::MissionTracker::Reset();
    Korvan::Pattern::FabricPatchKinds::Reset();
    Korvan::Meta::RVModules::RVModuleKinds::Reset();
    Korvan::Shop::Shop::Reset();
    platform::Resources::Clear();
  }

  void InstallGrants() {
    Korvan::Meta::Collectibles::CollectibleGrants::SetCurrencyReceiver([this](const std::string& currency, int amount) {
      if (m_RefusePayments) return false;
      m_Payments.emplace_back(currency, amount);
      platform::Prefs::SetInt(c_WalletKey, platform::Prefs::GetInt(c_WalletKey) + amount);
      return true;
    });
    Korvan::Meta::Collectibles::CollectibleGrants::SetItemCatalogue(m_Shop);
  }

  /// Content of this test only: `files` (path → JSON) under a fresh assets folder.
  void UseAssets(const std::vector<std::pair<std::string, nlohmann::json>>& files) {
    const std::filesystem::path root = m_Assets.Path();
    for (const auto& [path, json] : files) {
      const std::filesystem::path file = root / (path + ".json");
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << json.dump(2);
    }
    platform::Resources::SetRoot(root);
  }

  /// The app starts: a tailor in the start-up scene, one frame.
  void Launch() {
    platform::SceneObject* object = platform::SceneManager::CreateObject("FabricTailor");
    m_Tailor = platform::Ref<Korvan::Pattern::FabricTailor>(object->AddComponent<Korvan::Pattern::FabricTailor>());
    RunFrames(1);
  }

  /// The app quits: the store is written and everything of the packages is forgotten; the
  /// preference file stays.
  void Quit() {
    Korvan::Pattern::FabricTailor* tailor = m_Tailor.Get();
    if (tailor == nullptr) return;
    tailor->OnApplicationQuit();
    platform::Destroy(tailor->gameObject());
    RunFrames(1);
    m_Tailor = {};
    Korvan::Data::DataStore::Reset();
    Korvan::Pattern::FabricFacade::Reset();
    Korvan::Pattern::FabricTailor::Reset();
    platform::Resources::Clear();
    platform::Prefs::Reset();
    platform::Prefs::Open(m_DataDir.Path());
  }

  /// Quit, move the clock, launch again.
  void RelaunchAt(std::int64_t utc) {
    Quit();
    m_Clock->Set(utc);
    Launch();
  }

  template <class T>
  T* Find() const {
    return Korvan::Pattern::FabricFacade::Retailer().GetViewModel<T>();
  }

  int Wallet() const { return platform::Prefs::GetInt(c_WalletKey); }

  /// The preference file as written on disk.
  nlohmann::json PrefsOnDisk() const {
    std::ifstream in(m_DataDir.Path() / platform::Prefs::c_FileName);
    return nlohmann::json::parse(in, nullptr, false);
  }

  static constexpr std::int64_t c_Day = 86400;

  std::filesystem::path m_OriginalRoot;
  platform::testing::TempDir m_Assets;
  std::shared_ptr<Korvan::Events::FixedClock> m_Clock;
  std::shared_ptr<FakeShop> m_Shop;
  std::vector<std::pair<std::string, int>> m_Payments;
  bool m_RefusePayments = false;
  platform::Ref<Korvan::Pattern::FabricTailor> m_Tailor;
};

}  // namespace packagestest
