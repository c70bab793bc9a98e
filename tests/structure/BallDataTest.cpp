/*
 * Checks that a node record built from coordinates and a flag keeps them, and that filling one
 * from JSON takes the good values and survives the bad.
 */
#include "structure/nodes/BallData.h"

#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

#include <gtest/gtest.h>

namespace structuretest {
namespace {

TEST(BallDataTest, ReadsItsFieldsAndKeepsDefaultsForBadOnes) {
  BallData data(1.5f, -2.0f, true);
  EXPECT_EQ(data.m_Pos, glm::vec2(1.5f, -2.0f));
  EXPECT_TRUE(data.m_Fixed);
  EXPECT_FALSE(data.m_Accessory) << "the constructor sets no accessory";

  BallData read;
  platform::LogCapture log;
  // The integers 3 and 4 arrive as floats, and m_Fixed is given a string where a bool belongs.
  platform::FieldList::FromJson(read, nlohmann::json{{"m_Pos", {3, 4}}, {"m_Fixed", "yes"}});
  EXPECT_EQ(read.m_Pos, glm::vec2(3.0f, 4.0f));
  EXPECT_FALSE(read.m_Fixed) << "a mis-typed value keeps the default";
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "m_Fixed"));
}

}  // namespace
}  // namespace structuretest
