/*
 * Checks which source of the data folder wins by adding them from weakest to strongest: the
 * built-in "data", then a non-empty environment variable, then a folder set in code.
 */
#include "platform/persist/DataPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

class DataPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The set folder and the variable both outlive a test, so they are cleared before it, in case
    // the calling shell exports the variable, and again after it.
    DataPaths::Reset();
    ::unsetenv("LINKSPIRE_DATA_DIR");
  }
  void TearDown() override {
    DataPaths::Reset();
    ::unsetenv("LINKSPIRE_DATA_DIR");
  }
};

TEST_F(DataPathsTest, ChoosesTheSetFolderThenTheEnvironmentThenDataUnderTheWorkingFolder) {
  EXPECT_EQ(DataPaths::DataDir(), "data");
  ::setenv("LINKSPIRE_DATA_DIR", "", 1);
  EXPECT_EQ(DataPaths::DataDir(), "data") << "an empty variable counts as unset";
  ::setenv("LINKSPIRE_DATA_DIR", "from-env", 1);
  EXPECT_EQ(DataPaths::DataDir(), "from-env");
  DataPaths::SetDataDir("from-command-line");
  EXPECT_EQ(DataPaths::DataDir(), "from-command-line");
  EXPECT_EQ(DataPaths::File("prefs.json"), std::filesystem::path("from-command-line/prefs.json"));
  DataPaths::Reset();
  EXPECT_EQ(DataPaths::DataDir(), "from-env") << "Reset forgets only the folder that was set";
}

}  // namespace
}  // namespace platform
