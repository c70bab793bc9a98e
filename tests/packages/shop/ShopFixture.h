/// @file A fresh shop per test: reset facade, engine globals and a temporary data folder, with a
/// small catalogue of two categories and helpers to write and read the shop's files.
#pragma once

#include "support/EngineFixture.h"

#include "packages/shop/DataReader.h"
#include "packages/shop/ItemConfig.h"
#include "packages/shop/Shop.h"
#include "packages/shop/ShopRuntimeData.h"
#include "packages/shop/ShopStructure.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace shoptest {

using Korvan::Shop::Item;
using Korvan::Shop::ItemConfig;
using Korvan::Shop::Shop;
using Korvan::Shop::ShopRuntimeData;
using Korvan::Shop::ShopStructure;

class ShopFixture : public platform::testing::EngineFixture {
 protected:
  static constexpr int c_SkinPage = 1000;
  static constexpr int c_WorkerPage = 2000;

  void SetUp() override {
    EngineFixture::SetUp();
    platform::Log::SetConsoleEnabled(false);
    Shop::Reset();
  }
  void TearDown() override {
    Shop::Reset();
    platform::Log::SetConsoleEnabled(true);
    EngineFixture::TearDown();
  }

  /// A config bought once to max out unless told otherwise; `baseValue` 1 makes it free.
  static std::shared_ptr<ItemConfig> Config(int id, double baseValue = 0.0, double maxValue = 1.0,
                                            bool enable = true) {
    auto config = std::make_shared<ItemConfig>();
    config->id = id;
    config->name = "item " + std::to_string(id);
    config->baseValue = baseValue;
    config->maxValue = maxValue;
    config->enable = enable;
    return config;
  }

  /// An item as a ready-made model takes it: locked until `amount` reaches 1.
  static Item ReadyItem(int id, double amount = 0.0, bool used = false) {
    return Item{Config(id), {id, amount, used}};
  }

  /// Category 0 "Skins" holds page 1000, category 1 "Workers" page 2000; both offer their items
  /// in page order unless `unlockRandomly`.
  static ShopStructure TwoCategories(bool unlockRandomly = false) {
    ShopStructure structure;
    for (const auto& [name, pageId] : {std::pair{"Skins", c_SkinPage}, std::pair{"Workers", c_WorkerPage}}) {
      Korvan::Shop::Category category;
      category.name = name;
      Korvan::Shop::Page page;
      page.name = std::string(name) + " page";
      page.identifier = pageId;
      page.unlockRandomly = unlockRandomly;
      category.pages.push_back(page);
      structure.categories.push_back(category);
    }
    return structure;
  }

  /// Skins: 1 (free), 2, 3. Workers: 11 (free), 12.
  static Shop::ConfigLinks Catalogue() {
    return {{c_SkinPage, {Config(1, 1.0), Config(2), Config(3)}},
            {c_WorkerPage, {Config(11, 1.0), Config(12)}}};
  }

  static std::filesystem::path ItemFile() {
    return Korvan::Shop::DataReader::FilePath(ShopRuntimeData::ItemFileName);
  }
  static std::filesystem::path PreSelectionFile() {
    return Korvan::Shop::DataReader::FilePath(ShopRuntimeData::PreSelectedItemFileName);
  }
  /// Both files with their backups and set-aside copies.
  static void RemoveShopFiles() {
    for (const auto& entry : std::filesystem::directory_iterator(ItemFile().parent_path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(ShopRuntimeData::ItemFileName) ||
          name.starts_with(ShopRuntimeData::PreSelectedItemFileName)) {
        std::filesystem::remove(entry.path());
      }
    }
  }
  static void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  /// The saved progress records as JSON, by config id; empty when the file does not read.
  static std::map<int, nlohmann::json> SavedProgress() {
    std::map<int, nlohmann::json> records;
    const auto list = Korvan::Shop::DataReader::FromJson(ReadText(ItemFile()), "itemProgresses");
    if (!list) return records;
    for (const nlohmann::json& record : *list) records[record.at("configId").get<int>()] = record;
    return records;
  }

  static Item* ItemById(int id) {
    ShopRuntimeData* model = Shop::shopRuntimeData();
    return model != nullptr ? model->FindItem(id) : nullptr;
  }
  static std::vector<int> Ids(const std::vector<Item*>& items) {
    std::vector<int> ids;
    for (const Item* item : items) ids.push_back(item != nullptr ? item->Id() : -1);
    return ids;
  }
  static std::vector<int> UnlockedIds() { return Ids(Shop::GetUnlockedItems()); }

  platform::LogCapture m_Log;
};

}  // namespace shoptest
