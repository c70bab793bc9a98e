/// @file The overlay's ImGui views, pressed with a scripted mouse and no GL: edits come back as
/// field values, and presses in the panels run only after the frame's layout.
#include "platform/debug/panel/FieldWidgetView.h"

#include "Gadget.h"
#include "ImGuiHarness.h"
#include "platform/debug/DeferredChanges.h"
#include "platform/debug/inspector/SceneTreeWindow.h"
#include "platform/debug/panel/DebugPanel.h"
#include "platform/debug/panel/PanelsWindow.h"
#include "platform/debug/stats/FrameStats.h"
#include "platform/debug/stats/StatsWindow.h"
#include "platform/scene/SceneManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace platform::testing {
namespace {

// Draws the views through a scripted ImGui harness. A test wraps its view in a body function,
// which the harness runs to lay out a frame and again to press a given spot. Field edits come back
// through a callback or return value, while the panels and the scene tree queue their work in
// DeferredChanges, which the test applies itself.
class FieldWidgetViewTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    DebugPanel::Reset();
    m_Gadget = SceneManager::CreateObject("Crane")->AddComponent<Gadget>();
  }
  void TearDown() override {
    DebugPanel::Reset();
    EngineFixture::TearDown();
  }

  ImGuiHarness m_ImGui;
  Gadget* m_Gadget = nullptr;
};

TEST_F(FieldWidgetViewTest, ClickingACheckboxReportsTheFlippedValue) {
  // The widgets are made once and keep showing m_On as true, since nothing writes the edit back.
  // The press therefore reports false exactly once.
  const std::vector<FieldWidget> widgets = MakeFieldWidgets(FieldList::Enumerate(*m_Gadget));
  std::vector<std::pair<std::string, nlohmann::json>> edits;
  const auto body = [&] {
    DrawFieldWidgets(widgets, [&](const std::string& field, nlohmann::json value) {
      edits.emplace_back(field, std::move(value));
    });
  };
  // A frame without a press comes first, so an edit reported by mere drawing would be caught
  // before the click.
  m_ImGui.Frame(body);
  EXPECT_TRUE(edits.empty()) << "drawing alone edits nothing";
  m_ImGui.Click(body, ImGuiHarness::Row(0));
  ASSERT_EQ(edits.size(), 1u) << "m_On is the first row";
  EXPECT_EQ(edits[0].first, "m_On");
  EXPECT_EQ(edits[0].second, false);
}

TEST_F(FieldWidgetViewTest, ReadOnlyWidgetsReportNoEdit) {
  const FieldWidget reference = MakeValueWidget("m_Target", "ref", "Crane [Transform]");
  std::optional<nlohmann::json> edit;
  const auto body = [&] { edit = DrawFieldWidget(reference); };
  // The row is pressed all the same, so the missing edit is due to the widget's kind and not to a
  // missed click.
  m_ImGui.Click(body, ImGuiHarness::Row(0));
  EXPECT_FALSE(edit.has_value());
}

TEST_F(FieldWidgetViewTest, PanelButtonRunsItsActionAfterTheLayout) {
  int wins = 0;
  DebugPanel::AddAction("Level", "Win", [&] { ++wins; });
  DeferredChanges changes;
  const auto body = [&] { DrawDebugPanels(changes); };
  m_ImGui.Click(body, ImGuiHarness::Row(1));  // row 0 is the category's header
  EXPECT_EQ(wins, 0) << "the press waits until the views are done";
  // An action may change the registry that the views are walking through, so it is queued during
  // layout and run here, once drawing is over.
  changes.ApplyAll();
  EXPECT_EQ(wins, 1);
}

TEST_F(FieldWidgetViewTest, PanelToggleWritesThroughItsSetter) {
  bool notch = false;
  DebugPanel::AddToggle(
      "Screen", "Fake notch", [&] { return notch; }, [&](bool on) { notch = on; });
  DeferredChanges changes;
  // The header takes row 0 here too, so the category's single toggle is in row 1. It starts off,
  // so the press queues a write of true.
  m_ImGui.Click([&] { DrawDebugPanels(changes); }, ImGuiHarness::Row(1));
  changes.ApplyAll();
  EXPECT_TRUE(notch);
}

TEST_F(FieldWidgetViewTest, SceneTreeSwitchesAnObjectOffAfterTheLayout) {
  SceneObject* crane = &m_Gadget->gameObject();
  DeferredChanges changes;
  // Filled in by the body while it draws, because the check box's place depends on the tree's
  // layout and not on a fixed row.
  ImVec2 box;
  const auto body = [&] {
    DrawSceneTree(changes);
    // The last control drawn: the only object's active check box, after its closed tree node.
    box = ImVec2((ImGui::GetItemRectMin().x + ImGui::GetItemRectMax().x) * 0.5f,
                 (ImGui::GetItemRectMin().y + ImGui::GetItemRectMax().y) * 0.5f);
  };
  // This first frame measures the box. The click below takes its position as an argument and would
  // otherwise aim at an unset point.
  m_ImGui.Frame(body);
  m_ImGui.Click(body, box);
  changes.ApplyAll();
  EXPECT_FALSE(crane->activeSelf()) << "the object's check box switched it off";
}

TEST_F(FieldWidgetViewTest, EveryViewLaysOutWithoutAWindow) {
  FrameStats frames;
  // One sample gives the stats view a frame time to show.
  frames.AddFrame(0.016f);
  DebugPanel::AddOptions("Crane", "Gadget", *m_Gadget);
  const std::vector<FieldWidget> widgets = MakeFieldWidgets(FieldList::Enumerate(*m_Gadget));
  DeferredChanges changes;
  int edits = 0;
  m_ImGui.Frame([&] {
    DrawStats(frames, nullptr);
    DrawDebugPanels(changes);
    DrawSceneTree(changes);
    DrawFieldWidgets(widgets, [&](const std::string&, nlohmann::json) { ++edits; });
  });
  // Nothing was pressed, so a queued change or a reported edit would mean that a view acts merely
  // by being drawn.
  EXPECT_TRUE(changes.Empty());
  EXPECT_EQ(edits, 0);
}

}  // namespace
}  // namespace platform::testing
