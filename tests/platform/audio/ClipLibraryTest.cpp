/// @file Named clip storage and its reports of missing names.
#include "platform/audio/ClipLibrary.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace platform {
namespace {

TEST(ClipLibraryTest, MissingNamesAreReportedOnceAndReadAsNull) {
  ClipLibrary library;
  library.Add("pop", std::make_shared<const AudioClip>("pop", 44100, 1, std::vector<float>{0.0f}));
  LogCapture log;
  EXPECT_EQ(library.Find("poop"), nullptr);
  EXPECT_EQ(library.Find("poop"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::WARNING), 1) << "a missing name is reported once, not per play";
  EXPECT_NE(library.Find("pop"), nullptr);
}

}  // namespace
}  // namespace platform
