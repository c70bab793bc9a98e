/// @file The debug panel registry: actions, switches, options edited through the widget model,
/// and panels that close when their component is destroyed.
#include "platform/debug/panel/DebugPanel.h"

#include "Gadget.h"
#include "platform/debug/panel/EnumChoices.h"
#include "platform/debug/panel/FieldWidget.h"
#include "platform/log/Log.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform::testing {
namespace {

/// A plain settings record, as a subsystem might keep in a static.
struct Tuning {
  float m_Gravity = -9.8f;
  bool m_Slow = false;
  int m_Checks = 0;
  // m_Checks is left out, so it is no editable option and changes only through OnValidate.
  void DescribeFields(FieldList& fields) {
    fields.Add("m_Gravity", m_Gravity);
    fields.Add("m_Slow", m_Slow);
  }
  void OnValidate() { ++m_Checks; }
};

// Gives each test an empty registry and a live Gadget on an object named "Crane". The scene owns
// the Gadget and the fixture keeps a plain pointer, which must not be used once a frame has run
// after Destroy.
class DebugPanelTest : public EngineFixture {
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

  /// Edits one field through the same path the overlay's widgets take.
  static void Edit(const char* category, const char* name, const char* field,
                   const nlohmann::json& value) {
    // The assertions below return from this helper alone, not from the calling test, so a failed
    // edit also shows up in whatever the caller checks next.
    DebugEntry* entry = DebugPanel::Find(category, name);
    ASSERT_NE(entry, nullptr) << category << "/" << name << " is not registered";
    ASSERT_EQ(entry->kind, DebugEntry::Kind::OPTIONS);
    entry->options->Write(field, value);
  }

  Gadget* m_Gadget = nullptr;
};

TEST_F(DebugPanelTest, ActionsRunByNameAndUnknownOnesAreReported) {
  int wins = 0;
  DebugPanel::AddAction("Level", "Win", [&] { ++wins; });
  EXPECT_TRUE(DebugPanel::RunAction("Level", "Win"));
  // An entry can be run by its category and name or by the id that EntriesIn returns. Both reach
  // the same action, hence two wins.
  EXPECT_TRUE(DebugPanel::RunAction(DebugPanel::EntriesIn("Level").front()));
  EXPECT_EQ(wins, 2);

  // Capturing starts after the successful runs, so the warning found below belongs to the unknown
  // action.
  LogCapture log;
  EXPECT_FALSE(DebugPanel::RunAction("Level", "Lose"));
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "Lose")) << "an unknown action names itself";
}

TEST_F(DebugPanelTest, ThrowingActionIsLoggedAndDoesNotEscape) {
  DebugPanel::AddAction("Level", "Broken", [] { throw std::runtime_error("no level loaded"); });
  LogCapture log;
  // The exception has to stop inside RunAction, since a debug button must not unwind the frame
  // loop. Its message reaches the log instead.
  EXPECT_NO_THROW(DebugPanel::RunAction("Level", "Broken"));
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "no level loaded"));
}

TEST_F(DebugPanelTest, ActionMayReplaceOrRemoveItselfWhileRunning) {
  int runs = 0;
  // The action deletes its own entry while its body is still executing, so RunAction must keep the
  // function alive until it returns. It still reports true, because the action was found and run.
  DebugPanel::AddAction("Level", "Once", [&] {
    ++runs;
    DebugPanel::Remove("Level", "Once");
  });
  EXPECT_TRUE(DebugPanel::RunAction("Level", "Once"));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(DebugPanel::Find("Level", "Once"), nullptr);
}

TEST_F(DebugPanelTest, CategoriesInNameOrderEntriesInRegistrationOrderReplacedInPlace) {
  DebugPanel::AddAction("Shop", "Give coins", [] {});
  DebugPanel::AddAction("Ads", "Fail next", [] {});
  DebugPanel::AddAction("Shop", "Clear", [] {});
  int second = 0;
  // The third "Shop" registration reuses an existing name. It takes over slot 0 and leaves "Clear"
  // in slot 1, so the list holds two entries and not three.
  DebugPanel::AddAction("Shop", "Give coins", [&] { ++second; });

  EXPECT_EQ(DebugPanel::Categories(), (std::vector<std::string>{"Ads", "Shop"}));
  const std::vector<std::uint64_t> shop = DebugPanel::EntriesIn("Shop");
  ASSERT_EQ(shop.size(), 2u) << "registering a name again replaces it";
  EXPECT_EQ(DebugPanel::Find(shop[0])->name, "Give coins") << "the replacement keeps its place";
  EXPECT_EQ(DebugPanel::Find(shop[1])->name, "Clear");
  DebugPanel::RunAction("Shop", "Give coins");
  EXPECT_EQ(second, 1);
}

TEST_F(DebugPanelTest, ToggleReadsAndWritesThroughItsFunctions) {
  bool notch = false;
  // The entry stores no value of its own: get reads the captured variable and set writes it, so a
  // change made elsewhere shows up at the next read.
  DebugPanel::AddToggle(
      "Screen", "Fake notch", [&] { return notch; }, [&](bool on) { notch = on; });
  DebugEntry* entry = DebugPanel::Find("Screen", "Fake notch");
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->get());
  entry->set(true);
  EXPECT_TRUE(notch);
}

// One edit: the field's name, the JSON a widget would hand over, and a check that the component
// now holds the matching value.
struct EditCase {
  const char* field;
  nlohmann::json value;
  std::function<bool(const Gadget&)> written;
};

TEST_F(DebugPanelTest, EditThroughTheModelWritesTheFieldAndValidates) {
  EnumChoices::Register<Gear>();
  DebugPanel::AddOptions("Crane", "Gadget", *m_Gadget);
  // Each value differs from the Gadget's default, so a write that did nothing fails its check. The
  // enum with names is written by name and the one without by number, and a rotation about z is
  // written as one angle in degrees.
  const std::vector<EditCase> cases = {
      {"m_On", false, [](const Gadget& g) { return !g.m_On; }},
      {"m_Count", 12, [](const Gadget& g) { return g.m_Count == 12; }},
      {"m_Speed", 0.75, [](const Gadget& g) { return g.m_Speed == 0.75f; }},
      {"m_Label", "hoist", [](const Gadget& g) { return g.m_Label == "hoist"; }},
      {"m_Gear", "REVERSE", [](const Gadget& g) { return g.m_Gear == Gear::REVERSE; }},
      {"m_Slot", 0, [](const Gadget& g) { return g.m_Slot == Slot::FIRST; }},
      {"m_Position",
       {4.0, 5.0, 6.0},
       [](const Gadget& g) { return g.m_Position == glm::vec3(4.0f, 5.0f, 6.0f); }},
      {"m_Turn", -45.0,
       [](const Gadget& g) {
         const glm::quat expected = glm::angleAxis(glm::radians(-45.0f), glm::vec3(0, 0, 1));
         // A quaternion and its negative are the same rotation, so the sign of the dot product is
         // dropped. The dot is the cosine of half the angle between the two, so 0.99999 allows
         // about half a degree of error.
         return std::abs(glm::dot(g.m_Turn, expected)) > 0.99999f;
       }},
      {"m_Tint", {0.0, 1.0, 0.0, 1.0}, [](const Gadget& g) { return g.m_Tint == Color::Green(); }},
      {"m_Stops", {2.0}, [](const Gadget& g) { return g.m_Stops == std::vector<float>{2.0f}; }},
      {"m_Spring",
       {{"m_Notches", 9}, {"m_Stiffness", 1.5}},
       [](const Gadget& g) { return g.m_Spring.m_Notches == 9; }},
  };
  int validations = 0;
  for (const EditCase& c : cases) {
    Edit("Crane", "Gadget", c.field, c.value);
    EXPECT_TRUE(c.written(*m_Gadget)) << c.field << " was not set to " << c.value.dump();
    // The expected count grows by one for each case, so an edit that validates twice fails just as
    // one that skips validation does.
    EXPECT_EQ(m_Gadget->m_Validations, ++validations) << "OnValidate after editing " << c.field;
  }
}

TEST_F(DebugPanelTest, EditedValueIsWhatTheWidgetShowsNext) {
  DebugPanel::AddOptions("Crane", "Gadget", *m_Gadget);
  DebugEntry* entry = DebugPanel::Find("Crane", "Gadget");
  ASSERT_NE(entry, nullptr);
  const std::vector<FieldWidget> before = MakeFieldWidgets(entry->options->Fields());
  // Index 14 follows from the order in Gadget::DescribeFields, counting m_On as 0. The label check
  // below catches a field inserted ahead of it.
  const FieldWidget& stops = before[14];
  ASSERT_EQ(stops.label, "m_Stops");
  // A list is written back whole: WithChild turns {0.5, 1.5} into {9.0, 1.5}, and that complete
  // array replaces the field.
  entry->options->Write(stops.label, WithChild(stops, 0, 9.0));
  // Widgets are copies of the values at the time they were made, so they are built again to see
  // the edit.
  const std::vector<FieldWidget> after = MakeFieldWidgets(entry->options->Fields());
  EXPECT_EQ(after[14].value, nlohmann::json({9.0, 1.5}));
}

TEST_F(DebugPanelTest, BadEditIsLoggedWithTheFieldAndTheFieldIsKept) {
  DebugPanel::AddOptions("Crane", "Gadget", *m_Gadget);
  LogCapture log;
  // Text does not convert to an int, so the write is refused and m_Count stays at its default of
  // 3.
  Edit("Crane", "Gadget", "m_Count", "many");
  EXPECT_EQ(m_Gadget->m_Count, 3);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "m_Count")) << "the warning names the field";
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "Crane")) << "and the object it belongs to";
}

TEST_F(DebugPanelTest, DestroyedComponentsPanelDisappearsAtOnce) {
  DebugPanel::AddOptions("Crane", "Gadget", *m_Gadget);
  DebugPanel::AddAction("Crane", "Reset", [] {});
  DebugEntry* entry = DebugPanel::Find("Crane", "Gadget");
  ASSERT_NE(entry, nullptr);

  // From here on the earlier entry pointer is stale, so the test looks the entry up again by name.
  Destroy(m_Gadget->gameObject());
  EXPECT_EQ(DebugPanel::Find("Crane", "Gadget"), nullptr)
      << "gone as soon as Destroy is called, before the memory is freed";
  EXPECT_EQ(DebugPanel::EntriesIn("Crane").size(), 1u) << "the category's other entries stay";
  // The frame lets the destruction finish. The count of 1 is the "Reset" action, which is not tied
  // to the component.
  RunFrames(1);
  EXPECT_EQ(DebugPanel::Count(), 1u);
}

TEST_F(DebugPanelTest, EditOfAComponentDestroyedMeanwhileDoesNothing) {
  DebugPanel::AddOptions("Crane", "Gadget", *m_Gadget);
  // The source is made directly and not through the registry, so it is still at hand after
  // Destroy, like an edit that was waiting when its component went away.
  std::unique_ptr<FieldSource> source = FieldSource::ForComponent(*m_Gadget);
  Destroy(m_Gadget->gameObject());
  EXPECT_FALSE(source->Alive());
  EXPECT_TRUE(source->Fields().empty());
  source->Write("m_Count", 5);  // must not touch the dead component
  // Reading the counter is still possible because no frame has run since Destroy, so the
  // component's memory has not been freed yet.
  EXPECT_EQ(m_Gadget->m_Validations, 0);
}

TEST_F(DebugPanelTest, RecordOptionsLiveAsLongAsTheirToken) {
  Tuning tuning;
  {
    // A plain record cannot announce its own end as a component does, so its registration hangs on
    // this token. Leaving the inner block destroys the token and removes the entry while the
    // record itself is still alive.
    DebugPanelToken token = DebugPanel::AddOptions("Physics", "Tuning", tuning);
    Edit("Physics", "Tuning", "m_Gravity", -1.5);
    EXPECT_EQ(tuning.m_Gravity, -1.5f);
    EXPECT_EQ(tuning.m_Checks, 1) << "a record with OnValidate is told about the edit";
  }
  EXPECT_EQ(DebugPanel::Find("Physics", "Tuning"), nullptr);
}

TEST_F(DebugPanelTest, OldTokenDoesNotRemoveAReplacement) {
  Tuning first;
  Tuning second;
  DebugPanelToken old = DebugPanel::AddOptions("Physics", "Tuning", first);
  DebugPanelToken current = DebugPanel::AddOptions("Physics", "Tuning", second);
  // Both tokens were issued for the same category and name, so a removal by name would take out
  // the second record's entry. The token has to recognise its own registration.
  old.Reset();
  DebugEntry* entry = DebugPanel::Find("Physics", "Tuning");
  ASSERT_NE(entry, nullptr) << "the replacement outlives the first registration's token";
  // The write shows which record the surviving entry is bound to: it reaches the second and leaves
  // the first untouched.
  entry->options->Write("m_Slow", true);
  EXPECT_TRUE(second.m_Slow);
  EXPECT_FALSE(first.m_Slow);
}

}  // namespace
}  // namespace platform::testing
