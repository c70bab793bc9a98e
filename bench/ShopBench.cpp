/// @file What the shop costs at start-up (Initialize: both files read, the model built) and per
/// change (one save of both files, synced to disk), with a small catalogue and with 1000 items.
#include "packages/shop/DataReader.h"
#include "packages/shop/Shop.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/persist/AtomicFile.h"
#include "platform/persist/DataPaths.h"
#include "support/BenchChecks.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using Korvan::Shop::Shop;
using Korvan::Shop::ShopRuntimeData;

constexpr int c_SkinPage = 1000;
constexpr int c_WorkerPage = 2000;

// Two categories of one page each, the items split between them; the first of each page free,
// as the game's default skins are.
struct Catalogue {
  Korvan::Shop::ShopStructure structure;
  Shop::ConfigLinks links;
};

Catalogue MakeCatalogue(int itemCount) {
  Catalogue catalogue;
  for (const int pageId : {c_SkinPage, c_WorkerPage}) {
    Korvan::Shop::Category category;
    category.name = pageId == c_SkinPage ? "Skins" : "Workers";
    Korvan::Shop::Page page;
    page.identifier = pageId;
    category.pages.push_back(page);
    catalogue.structure.categories.push_back(category);
  }
  for (int i = 0; i < itemCount; ++i) {
    auto config = std::make_shared<Korvan::Shop::ItemConfig>();
    config->id = i + 1;
    config->name = fmt::format("skin {}", i + 1);
    const int pageId = i % 2 == 0 ? c_SkinPage : c_WorkerPage;
    if (i < 2) config->baseValue = 1.0;
    catalogue.links[pageId].push_back(config);
  }
  return catalogue;
}

std::size_t ItemCount() {
  std::size_t count = 0;
  for (const auto& [pageId, items] : Shop::shopRuntimeData()->links()) count += items.size();
  return count;
}

std::size_t SavedRecordCount() {
  const std::optional<std::string> text = Korvan::Shop::DataReader::ReadFile(ShopRuntimeData::ItemFileName);
  if (!text) return 0;
  const auto records = Korvan::Shop::DataReader::FromJson(*text, "itemProgresses");
  return records ? records->size() : 0;
}

// A data folder holding the saves of a player who bought every third item.
void PrepareSaves(const Catalogue& catalogue) {
  Shop::Reset();
  Shop::Initialize(catalogue.structure, catalogue.links);
  // Set in place and saved once: an unlock each would save each time.
  for (auto& [pageId, items] : Shop::shopRuntimeData()->links()) {
    for (std::size_t i = 0; i < items.size(); i += 3) {
      Shop::shopRuntimeData()->FindItem(items[i].Id())->SetAmount(1.0);
    }
  }
  Shop::SaveProgression();
  // Once more, as the next start would: offers that were bought are drawn again and written.
  Shop::Reset();
  Shop::Initialize(catalogue.structure, catalogue.links);
  Shop::Reset();
}

void BM_ShopInitialize(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  platform::Engine::ResetGlobals();
  platform::testing::TempDir folder;
  platform::DataPaths::SetDataDir(folder.Path());
  const int itemCount = static_cast<int>(state.range(0));
  const Catalogue catalogue = MakeCatalogue(itemCount);
  PrepareSaves(catalogue);
  const std::size_t savedRecords = SavedRecordCount();
  const std::filesystem::path backup =
      platform::AtomicFile::BackupPath(Korvan::Shop::DataReader::FilePath(ShopRuntimeData::ItemFileName));
  std::filesystem::remove(backup);

  std::size_t items = 0;
  std::size_t unlocked = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Shop::Reset();
    state.ResumeTiming();
    Shop::Initialize(catalogue.structure, catalogue.links);
    state.PauseTiming();
    items = ItemCount();
    unlocked = Shop::GetUnlockedItems().size();
    state.ResumeTiming();
  }
  // Every third item of each page bought, the two free ones included among them.
  const std::size_t bought = static_cast<std::size_t>((itemCount + 1) / 2 + 2) / 3 +
                             static_cast<std::size_t>(itemCount / 2 + 2) / 3;
  state.counters["items"] = static_cast<double>(items);
  state.counters["unlocked"] = static_cast<double>(unlocked);
  bench::Require(state, savedRecords == static_cast<std::size_t>(itemCount) && items == savedRecords &&
                            unlocked == bought,
                 fmt::format("the saves held {} records and Initialize built {} items with {} unlocked; "
                             "{} items with {} unlocked were saved",
                             savedRecords, items, unlocked, itemCount, bought));
  bench::Require(state, !std::filesystem::exists(backup),
                 "Initialize rewrote files that already matched the model: it timed a save too");
  Shop::Reset();
  platform::DataPaths::Reset();
  platform::Engine::ResetGlobals();
}
BENCHMARK(BM_ShopInitialize)->Arg(9)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ShopSave(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  platform::Engine::ResetGlobals();
  platform::testing::TempDir folder;
  platform::DataPaths::SetDataDir(folder.Path());
  const int itemCount = static_cast<int>(state.range(0));
  const Catalogue catalogue = MakeCatalogue(itemCount);
  Shop::Reset();
  Shop::Initialize(catalogue.structure, catalogue.links);

  bool saved = true;
  for (auto _ : state) saved = Shop::SaveProgression() && saved;

  const std::size_t records = SavedRecordCount();
  state.counters["records"] = static_cast<double>(records);
  bench::Require(state, saved && records == static_cast<std::size_t>(itemCount),
                 fmt::format("the saves {} and left {} records of {} items", saved ? "succeeded" : "failed",
                             records, itemCount));
  Shop::Reset();
  platform::DataPaths::Reset();
  platform::Engine::ResetGlobals();
}
BENCHMARK(BM_ShopSave)->Arg(9)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
