/*
 * Exercises the publisher that Services hands out when none has been set, between two
 * Services::Reset calls: it warns, runs continuations from inside the call, grants no reward and
 * leaves records at their own defaults.
 */
#include "platform/sdk/Services.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Record {
  static constexpr const char* c_RecordName = "Record";
  int m_Value = 7;
  // Falls back to the current m_Value, so a record without that key keeps its 7.
  void ReadRemote(const nlohmann::json& json) { m_Value = json.value("m_Value", m_Value); }
};

TEST(ServicesTest, WithoutAnSdkContinuationsStillRunAndRecordsKeepDefaults) {
  Services::Reset();
  LogCapture capture;
  PublisherSdk& sdk = Services::Publisher();
  EXPECT_TRUE(capture.Contains(LogLevel::WARNING, "No publishing SDK wired"));

  int interstitialDone = 0;
  sdk.ShowInterstitial([&] { ++interstitialDone; }, false, "Placement");
  EXPECT_EQ(interstitialDone, 1) << "a gate continuation must run once even when no ad is shown";

  std::optional<bool> earned;
  sdk.ShowRewardedVideo([&](bool ok) { earned = ok; }, "NodesRevive");
  ASSERT_TRUE(earned.has_value());
  EXPECT_FALSE(*earned) << "no SDK means no reward";

  EXPECT_EQ(sdk.GetItemOrDefault<Record>().m_Value, 7);
  Services::Reset();
}

}  // namespace
}  // namespace platform
