/*
 * Checks how a LayerMask field is written to JSON and read back through FieldList. Masks are
 * written as layer names, with an index for a layer that has none, and read from such lists or
 * from a plain number holding the bits. The names come from a table shared by the whole program,
 * so the fixture sets it up before each test and resets it afterwards.
 */
#include "platform/physics/layers/LayerMaskField.h"

#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace platform {
namespace {

// The smallest type FieldList can work on: one mask and the DescribeFields that names it.
struct Filter {
  LayerMask m_Mask;
  void DescribeFields(FieldList& fields) { fields.Add("m_Mask", m_Mask); }
};

class LayerMaskFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LayerMask::ResetLayerNames();
    LayerMask::SetLayerName(8, "Node");
    LayerMask::SetLayerName(9, "Terrain");
  }
  void TearDown() override { LayerMask::ResetLayerNames(); }
};

TEST_F(LayerMaskFieldTest, WrittenAsNamesAndReadFromNamesIndicesOrBits) {
  // Built in the order 9, 0, 20 so that the sorted output cannot come from the order of
  // construction.
  Filter filter{LayerMask::Of(9) | LayerMask::Of(0) | LayerMask::Of(20)};
  const nlohmann::json written = FieldList::ToJson(filter);
  EXPECT_EQ(written["m_Mask"], nlohmann::json::parse(R"(["Default", "Terrain", 20])"))
      << "layer order; an unnamed layer as its index";
  Filter back;
  FieldList::FromJson(back, written);
  EXPECT_EQ(back.m_Mask, filter.m_Mask);

  struct Case {
    const char* json;
    std::uint32_t bits;
  };
  // 768 is 256 + 512, the bits of layers 8 and 9. An empty list is valid and clears the mask.
  for (const Case& c : std::vector<Case>{{R"({"m_Mask": 768})", 768u},
                                         {R"({"m_Mask": ["Node"]})", 1u << 8},
                                         {R"({"m_Mask": []})", 0u},
                                         {R"({"m_Mask": 4294967295})", 0xFFFFFFFFu}}) {
    Filter loaded;
    FieldList::FromJson(loaded, nlohmann::json::parse(c.json));
    EXPECT_EQ(loaded.m_Mask.value(), c.bits) << c.json;
  }
}

TEST_F(LayerMaskFieldTest, BadEntriesAreLoggedAndLeftOut) {
  struct Case {
    const char* json;
    std::uint32_t bits;  // what the field holds afterwards
    const char* error;
  };
  const std::vector<Case> cases{
      {R"({"m_Mask": ["Node", "Lava"]})", 1u << 8, "no physics layer is named 'Lava'"},
      {R"({"m_Mask": ["Node", 40]})", 1u << 8, "layer 40 does not exist"},
      // Past the range of an int: not taken for the layer it would wrap round to (9).
      {R"({"m_Mask": ["Node", 4294967305]})", 1u << 8, "layer 4294967305 does not exist"},
      {R"({"m_Mask": -1})", 7u, "needs the mask's bits"},
      {R"({"m_Mask": "Node"})", 7u, "needs a list of layer names or the mask's bits"},
      {R"({"m_Mask": [true]})", 7u, "needs layer names or indices"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    // Starts at 7 to tell two outcomes apart. A bad name or index drops just that entry and the
    // rest replace the 7, while a value or entry of the wrong type leaves the field at 7.
    Filter loaded{LayerMask(7u)};
    FieldList::FromJson(loaded, nlohmann::json::parse(c.json));
    EXPECT_EQ(loaded.m_Mask.value(), c.bits) << c.json;
    EXPECT_TRUE(log.Contains(LogLevel::ERROR, c.error) || log.Contains(LogLevel::WARNING, c.error))
        << c.json;
  }
}

}  // namespace
}  // namespace platform
