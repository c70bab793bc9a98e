/// @file Small data asset types, a sample file and a fixture shared by the resource store tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssetFolder.h"
#include "platform/assets/AssetField.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

namespace platform::assettest {

struct Tuning : DataAsset {
  float m_Speed = 1.0f;
  int m_Count = 3;
  std::string m_Label = "none";
  std::vector<int> m_Steps;
  // Counts OnValidate calls. It is left out of DescribeFields, so no file can set it.
  int m_Validated = 0;
  void DescribeFields(FieldList& fields) override {
    fields.Add("m_Speed", m_Speed);
    fields.Add("m_Count", m_Count);
    fields.Add("m_Label", m_Label);
    fields.Add("m_Steps", m_Steps);
  }
  void OnValidate() override { ++m_Validated; }
};

struct BaseConfig : DataAsset {
  int m_Level = 0;
  void DescribeFields(FieldList& fields) override { fields.Add("m_Level", m_Level); }
};

struct ControlGameConfig : BaseConfig {
  float m_Gravity = -9.8f;
  std::shared_ptr<Tuning> m_Tuning;
  // The override replaces the base version, so it has to call it; otherwise m_Level would not be
  // read.
  void DescribeFields(FieldList& fields) override {
    BaseConfig::DescribeFields(fields);
    fields.Add("m_Gravity", m_Gravity);
    fields.Add("m_Tuning", m_Tuning);
  }
};

struct Chain : DataAsset {
  // Owning: two assets that name each other keep each other alive until one link is cleared.
  std::shared_ptr<Chain> m_Next;
  void DescribeFields(FieldList& fields) override { fields.Add("m_Next", m_Next); }
};

// Each value differs from Tuning's default, 2.5 against 1 and 7 against 3 for instance, so a field
// that was not read is noticed.
inline constexpr const char* c_Tuning =
    R"({"type": "Tuning", "version": 2, "m_Speed": 2.5, "m_Count": 7, "m_Label": "fast",
        "m_Steps": [1, 2, 3]})";

/// A fresh assets root per test, an empty cache, and the log lines captured.
class AssetStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Many tests provoke errors on purpose; they check them through m_Log instead of the console.
    Log::SetConsoleEnabled(false);
    Resources::SetRoot(m_Assets.Root());
  }
  void TearDown() override {
    // Tests reuse paths such as Configs/Tuning, so an asset left in the cache would be returned to
    // the next test instead of its own file.
    Resources::Clear();
    Log::SetConsoleEnabled(true);
  }

  // Constructed before SetUp runs, so the root folder already exists when the store is pointed at
  // it.
  AssetFolder m_Assets;
  LogCapture m_Log;
};

}  // namespace platform::assettest
