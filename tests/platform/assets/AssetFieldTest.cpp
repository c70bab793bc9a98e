/*
 * Exercises data asset fields that refer to other data assets. In JSON such a field is a path;
 * loading its owner resolves the path through the shared cache, saving writes the path back, and
 * copying passes on the pointer. Each test writes its files before the first load, because the
 * referenced asset is fetched along with its owner. A bad reference costs only that field: the
 * owner still loads and a warning names the field.
 */
#include "platform/assets/AssetField.h"

#include <gtest/gtest.h>

#include "TestAssets.h"

namespace platform::assettest {
namespace {

using AssetFieldTest = AssetStoreTest;

TEST_F(AssetFieldTest, AnAssetFieldIsLoadedByItsPath) {
  m_Assets.Write("Configs/Tuning", c_Tuning);
  m_Assets.Write("GameConfigs/Control",
                 R"({"type": "ControlGameConfig", "version": 1, "m_Tuning": "Configs/Tuning"})");
  const auto config = Resources::Load<ControlGameConfig>("GameConfigs/Control");
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->m_Tuning, Resources::Load<Tuning>("Configs/Tuning"))
      << "the field holds the one shared Tuning";
  EXPECT_EQ(FieldList::ToJson(*config)["m_Tuning"], "Configs/Tuning") << "and is saved as its path";
}

TEST_F(AssetFieldTest, ABadAssetFieldStaysEmptyAndIsNamed) {
  // A valid asset of the wrong type for m_Tuning, so its row fails on the type and not on a
  // missing file.
  m_Assets.Write("GameConfigs/Other", R"({"type": "ControlGameConfig", "version": 1})");
  struct Case {
    // Raw JSON spliced in after the key, so text values bring their own quotes and 12 arrives as a
    // number.
    const char* value;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {R"("Configs/Missing")", "field 'm_Tuning' names 'Configs/Missing', which did not load"},
      {R"("GameConfigs/Other")", "field 'm_Tuning' names 'GameConfigs/Other', which did not load"},
      {R"("../Tuning")", "field 'm_Tuning' names '../Tuning', which did not load"},
      {"12", "field 'm_Tuning' needs the path of a data asset"},
  };
  for (const Case& c : cases) {
    // Every row reuses one path. Without this the second row would get the object cached by the
    // first and never read its own text.
    Resources::Clear();
    m_Log.Clear();
    m_Assets.Write(
        "GameConfigs/Control",
        std::string(R"({"type": "ControlGameConfig", "version": 1, "m_Level": 2, "m_Tuning": )") +
            c.value + "}");
    const auto config = Resources::Load<ControlGameConfig>("GameConfigs/Control");
    ASSERT_NE(config, nullptr) << c.value;
    EXPECT_EQ(config->m_Tuning, nullptr) << c.value;
    EXPECT_EQ(config->m_Level, 2) << c.value;
    EXPECT_TRUE(m_Log.Contains(LogLevel::WARNING, c.expected)) << "expected: " << c.expected;
  }
}

// Loading A needs B, and B asks for A before A is finished, so A has to be findable in the cache
// before its fields are read.
TEST_F(AssetFieldTest, AssetsThatNameEachOtherShareOneObjectEach) {
  m_Assets.Write("Chain/A", R"({"type": "Chain", "version": 1, "m_Next": "Chain/B"})");
  m_Assets.Write("Chain/B", R"({"type": "Chain", "version": 1, "m_Next": "Chain/A"})");
  const std::shared_ptr<Chain> a = Resources::Load<Chain>("Chain/A");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->m_Next, nullptr);
  EXPECT_EQ(a->m_Next->m_Next, a) << "the loop closes on the first object instead of recursing";
  EXPECT_EQ(a->m_Next, Resources::Load<Chain>("Chain/B"));
  // Break the loop so the test leaves nothing behind.
  a->m_Next->m_Next = nullptr;
}

TEST_F(AssetFieldTest, CloningAnAssetFieldSharesThePointer) {
  // Derives from nothing: FieldList::Copy needs only a DescribeFields member.
  struct Holder {
    std::shared_ptr<Tuning> m_Tuning;
    void DescribeFields(FieldList& fields) { fields.Add("m_Tuning", m_Tuning); }
  };
  m_Assets.Write("Configs/Tuning", c_Tuning);
  Holder original{Resources::Load<Tuning>("Configs/Tuning")};
  Holder copy;
  FieldList::Copy(copy, original);
  // Compares addresses, so a copy with equal contents would fail.
  EXPECT_EQ(copy.m_Tuning, original.m_Tuning);
}

}  // namespace
}  // namespace platform::assettest
