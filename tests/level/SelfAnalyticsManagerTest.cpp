/// @file The game's own design events: upgrade purchases and newly reached landmarks.
#include "LevelFixture.h"

#include "core/config/Landmark.h"
#include "level/progression/SelfAnalyticsManager.h"
#include "packages/incremental/IncrementalData.h"
#include "platform/scene/Destroy.h"
#include "platform/sdk/Services.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace leveltest {
namespace {

/// Keeps each design event, and whether it came with a value.
class DesignEvents final : public platform::AnalyticsSdk {
 public:
  // The two overloads stay distinguishable: an event sent with value 0 holds 0, one sent without a
  // value holds nullopt.
  void NewDesignEvent(const std::string& name, float value) override { m_Events.emplace_back(name, value); }
  void NewDesignEvent(const std::string& name) override { m_Events.emplace_back(name, std::nullopt); }
  std::vector<std::pair<std::string, std::optional<float>>> m_Events;
};

// Puts a recording analytics service in place for each test, so that events the manager sends can
// be read back from m_Events.
class SelfAnalyticsManagerTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    auto events = std::make_unique<DesignEvents>();
    // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
    m_Events = events.get();
    platform::Services::SetAnalytics(std::move(events));
  }
  void TearDown() override {
    // The service owns the recorder, so m_Events must not be used after this.
    platform::Services::Reset();
    LevelFixture::TearDown();
  }

  // Adds the component while its object is inactive, so the record list is filled before the
  // manager becomes active. The scene owns the manager; the reference is good only until its
  // object is destroyed.
  SelfAnalyticsManager& Manager(std::vector<std::shared_ptr<IncrementalFramework::IncrementalData>> records) {
    platform::SceneObject& object = *platform::SceneManager::CreateObject("SelfAnalytics");
    object.SetActive(false);
    SelfAnalyticsManager* manager = object.AddComponent<SelfAnalyticsManager>();
    manager->m_IncrementalDataList = std::move(records);
    object.SetActive(true);
    return *manager;
  }

  static Landmark At(float height, std::string id) {
    Landmark landmark;
    landmark.Height = height;
    landmark.ID = std::move(id);
    return landmark;
  }

  // Borrowed from the analytics service, which owns it from SetUp on.
  DesignEvents* m_Events = nullptr;
};

TEST_F(SelfAnalyticsManagerTest, EachPurchaseOfAListedRecordIsReported) {
  auto startPin = platform::Resources::Load<IncrementalFramework::IncrementalData>("Incremental/Steady/StartPin");
  auto income = platform::Resources::Load<IncrementalFramework::IncrementalData>("Incremental/Steady/Income");
  auto unlisted = platform::Resources::Load<IncrementalFramework::IncrementalData>("Incremental/Steep/Income");
  ASSERT_NE(startPin, nullptr);
  ASSERT_NE(income, nullptr);
  ASSERT_NE(unlisted, nullptr);
  // The null entry checks that a gap in the list is tolerated. The unlisted record is also an
  // Income, from another folder, so listening by name instead of by record would show up as an
  // extra event.
  SelfAnalyticsManager& manager = Manager({startPin, income, nullptr});
  startPin->SetStep(7);
  income->IncrementStep();
  unlisted->IncrementStep();
  startPin->SetStep(12);
  using Event = std::pair<std::string, std::optional<float>>;
  // The number is the step reached, padded to three digits, and one call gives one event: going
  // from 7 to 12 reports 012 once, not five purchases.
  EXPECT_EQ(m_Events->m_Events, (std::vector<Event>{{"Incremental:StartPin:007", std::nullopt},
                                                    {"Incremental:Income:001", std::nullopt},
                                                    {"Incremental:StartPin:012", std::nullopt}}));
  // The records outlive the scene: a manager gone hears nothing more.
  platform::Destroy(manager.gameObject());
  // Destruction is deferred, so a frame has to pass before the manager is gone and the next step
  // can prove its silence.
  RunFrames(1);
  startPin->IncrementStep();
  EXPECT_EQ(m_Events->m_Events.size(), 3u);
}

TEST_F(SelfAnalyticsManagerTest, OnlyNewlyReachedLandmarksAreReported) {
  Manager({});
  struct Case {
    Landmark landmark;
    bool isNew;
    const char* event;
  };
  // Heights are cut down to whole metres, not rounded (150.7 gives 0150), and padded to at least
  // four digits, so 12345.9 keeps all five. The repeated tower, no longer new, must add no event.
  const Case cases[] = {
      {At(150.7f, "tower"), true, "Landmark:0150m_tower"},
      {At(150.7f, "tower"), false, nullptr},
      {At(8.0f, "house"), true, "Landmark:0008m_house"},
      {At(12345.9f, "peak"), true, "Landmark:12345m_peak"},
      {At(0.4f, "ground"), true, "Landmark:0000m_ground"},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    // The event is static, so it is raised without the manager at hand; the null first argument
    // means the handler can't depend on it.
    SelfAnalyticsManager::onLandmarkReached().Invoke(nullptr, c.landmark, c.isNew, true);
    if (c.event != nullptr) expected.emplace_back(c.event);
  }
  std::vector<std::string> names;
  for (const auto& [name, value] : m_Events->m_Events) {
    names.push_back(name);
    EXPECT_FALSE(value.has_value()) << name;
  }
  // Comparing whole lists catches a missing, surplus or misplaced event alike.
  EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace leveltest
