/// @file A fresh preference store and asset root for the incremental framework's tests.
#pragma once

#include "packages/incremental/IncrementalFrameworkTypes.h"
#include "platform/assets/Resources.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace incrementaltest {

/// Each test has its own preference store (EngineFixture) and an empty asset root of its own,
/// into which it writes the assets it needs.
class IncrementalFixture : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    m_PreviousRoot = platform::Resources::Root();
    platform::Resources::SetRoot(m_Assets.Path());
    IncrementalFramework::RegisterAssetTypes();
  }

  void TearDown() override {
    platform::Resources::SetRoot(m_PreviousRoot);
    EngineFixture::TearDown();
  }

  /// Writes `<root>/<path>.json`.
  void WriteAsset(std::string_view path, std::string_view json) {
    const std::filesystem::path file = m_Assets.Path() / (std::string(path) + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }

  /// The currency asset with `amount` as the start.
  void WriteCurrencyAsset(int amount) {
    WriteAsset("IncrementalCurrencyData",
               R"({"type": "CurrencyData", "version": 1, "m_BaseAmount": )" + std::to_string(amount) + "}");
  }

  platform::testing::TempDir m_Assets;
  std::filesystem::path m_PreviousRoot;
};

}  // namespace incrementaltest
