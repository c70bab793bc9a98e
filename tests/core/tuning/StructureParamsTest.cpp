/// @file The structure tuning read from content: the link-preview count kept within its range.
#include "core/tuning/StructureParams.h"
#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using platform::LogCapture;
using platform::LogLevel;

struct LinkCountCase {
  const char* name;
  int authored;
  int used;
  const char* line;  // the line naming the field and the value used; empty: nothing logged
  LogLevel level;
};

class StructureParamsLinkCountTest : public ::testing::TestWithParam<LinkCountCase> {};

// Each preview is an object made when the tuning comes in force and updated every frame of a
// drag: a count of a billion would never finish making them.
TEST_P(StructureParamsLinkCountTest, AuthoredCountIsKeptWithinTheLimit) {
  const LinkCountCase& c = GetParam();
  LogCapture log;
  StructureParams params;
  platform::FieldList::FromJson(params, nlohmann::json{{"m_MaxLinkCount", c.authored}});
  params.OnValidate();
  EXPECT_EQ(params.m_MaxLinkCount, c.used) << "authored as " << c.authored;
  if (*c.line == '\0') {
    EXPECT_EQ(log.Count(LogLevel::WARNING) + log.Count(LogLevel::ERROR), 0) << "a sane count is silent";
  } else {
    EXPECT_TRUE(log.Contains(c.level, c.line)) << "expected a line containing: " << c.line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    AuthoredTuning, StructureParamsLinkCountTest,
    ::testing::Values(
        LinkCountCase{"Default", 5, 5, "", LogLevel::WARNING},
        LinkCountCase{"None", 0, 0, "", LogLevel::WARNING},
        LinkCountCase{"AtTheLimit", StructureParams::c_MaxLinkCountLimit,
                      StructureParams::c_MaxLinkCountLimit, "", LogLevel::WARNING},
        LinkCountCase{"JustPastTheLimit", 33, 32, "field 'm_MaxLinkCount' = 33 is above 32; using 32",
                      LogLevel::WARNING},
        LinkCountCase{"ABillion", 1000000000, 32,
                      "field 'm_MaxLinkCount' = 1000000000 is above 32; using 32", LogLevel::WARNING},
        LinkCountCase{"Negative", -1, 5, "field 'm_MaxLinkCount' is -1, which cannot be negative; using 5",
                      LogLevel::ERROR}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
