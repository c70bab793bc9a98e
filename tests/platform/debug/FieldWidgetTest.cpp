/// @file Which control the inspector picks for each field type, and the JSON its edits make.
#include "platform/debug/panel/FieldWidget.h"

#include "Gadget.h"
#include "platform/debug/panel/EnumChoices.h"
#include "platform/scene/SceneManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform::testing {
namespace {

// Turns the fields of a live Gadget into widgets and checks the control, the value and the JSON
// made by an edit. The enum names are registered for each test, because a test may drop them to
// see the fallback.
class FieldWidgetTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    EnumChoices::Reset();
    EnumChoices::Register<Gear>();
    m_Object = SceneManager::CreateObject("Crane");
    m_Gadget = m_Object->AddComponent<Gadget>();
  }
  void TearDown() override {
    EnumChoices::Reset();
    EngineFixture::TearDown();
  }

  // Builds new widgets on each call, so a test that changes the gadget or the enum registry sees
  // the effect at its next call.
  std::vector<FieldWidget> Widgets() { return MakeFieldWidgets(FieldList::Enumerate(*m_Gadget)); }
  // Finds a widget by its label. A missing one is reported and a default widget is returned,
  // because gtest's fatal assertions cannot be used in a function that returns a value; the
  // caller's own checks then run on that default.
  FieldWidget WidgetOf(const std::string& name) {
    const std::vector<FieldWidget> widgets = Widgets();
    const auto it = std::find_if(widgets.begin(), widgets.end(),
                                 [&](const FieldWidget& w) { return w.label == name; });
    EXPECT_NE(it, widgets.end()) << "no widget for " << name;
    return it == widgets.end() ? FieldWidget{} : *it;
  }

  SceneObject* m_Object = nullptr;
  Gadget* m_Gadget = nullptr;
};

struct KindCase {
  const char* field;
  WidgetKind kind;
  nlohmann::json value;
};

TEST_F(FieldWidgetTest, EachFieldTypeGetsItsControlWithTheCurrentValue) {
  // The expected values are the Gadget's defaults. The tint's alpha of 0.5 comes back as 128/255,
  // about 0.502, because it is kept in steps of 1/255.
  const std::vector<KindCase> cases = {
      {"m_On", WidgetKind::CHECKBOX, true},
      {"m_Count", WidgetKind::INTEGER, 3},
      {"m_Big", WidgetKind::INTEGER, 1'000'000'000'000},
      {"m_Speed", WidgetKind::NUMBER, 2.5},
      {"m_Precise", WidgetKind::NUMBER, 0.125},
      {"m_Label", WidgetKind::TEXT, "crane"},
      {"m_Gear", WidgetKind::CHOICE, "HIGH"},
      {"m_Slot", WidgetKind::INTEGER, 1},
      {"m_Offset", WidgetKind::VECTOR, {1.0, 2.0}},
      {"m_Position", WidgetKind::VECTOR, {1.0, 2.0, 3.0}},
      {"m_Bounds", WidgetKind::VECTOR, {0.0, 0.0, 4.0, 2.0}},
      {"m_Tint", WidgetKind::COLOR, {1.0, 0.0, 0.0, 128.0 / 255.0}},
      {"m_Target", WidgetKind::REFERENCE, nullptr},
  };
  const std::vector<FieldWidget> widgets = Widgets();
  // The table covers 13 of the 17 fields. The two rotations, the list and the nested record have
  // tests of their own below.
  ASSERT_EQ(widgets.size(), 17u) << "one widget per described field";
  for (const KindCase& c : cases) {
    const FieldWidget widget = WidgetOf(c.field);
    EXPECT_EQ(widget.kind, c.kind) << c.field << " has the wrong control";
    // Colour parts are fractions of 255, so they are compared with a tolerance, while the other
    // values must match exactly.
    if (c.kind == WidgetKind::COLOR) {
      ASSERT_EQ(widget.value.size(), 4u);
      for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(widget.value[i].get<double>(), c.value[i].get<double>(), 1e-6) << c.field;
      }
    } else {
      EXPECT_EQ(widget.value, c.value) << c.field << " shows the wrong value";
    }
  }
  // The three fields share one kind of control, so the component count is what tells a pair from a
  // triple or a quadruple.
  EXPECT_EQ(WidgetOf("m_Offset").components, 2);
  EXPECT_EQ(WidgetOf("m_Position").components, 3);
  EXPECT_EQ(WidgetOf("m_Bounds").components, 4);
}

TEST_F(FieldWidgetTest, RegisteredEnumOffersItsNamesAndUnregisteredOneIsText) {
  const FieldWidget gear = WidgetOf("m_Gear");
  EXPECT_EQ(gear.choices, (std::vector<std::string>{"LOW", "HIGH", "REVERSE"}));
  // The default gear HIGH stands at index 1 of LOW, HIGH, REVERSE.
  EXPECT_EQ(gear.SelectedChoice(), 1);

  // Dropping the names affects widgets made from now on; the one held in gear keeps its choices.
  EnumChoices::Reset();
  const FieldWidget unknown = WidgetOf("m_Gear");
  EXPECT_EQ(unknown.kind, WidgetKind::TEXT)
      << "a named enum without registered names is edited by name";
  EXPECT_EQ(unknown.value, "HIGH");
}

TEST_F(FieldWidgetTest, RotationAboutZIsAnAngleAndAnyOtherRotationItsFourParts) {
  const FieldWidget turn = WidgetOf("m_Turn");
  EXPECT_EQ(turn.kind, WidgetKind::ANGLE);
  // The angle is worked back from the quaternion and given in degrees, so the 90 it was built from
  // returns with a small rounding error.
  EXPECT_NEAR(turn.value.get<double>(), 90.0, 1e-4);

  // m_Tilt turns 30 degrees about x. No z angle can express that, so the widget falls back to the
  // raw quaternion and its four numbers.
  const FieldWidget tilt = WidgetOf("m_Tilt");
  EXPECT_EQ(tilt.kind, WidgetKind::VECTOR) << "an angle about z alone would lose the x tilt";
  EXPECT_EQ(tilt.components, 4);
}

TEST_F(FieldWidgetTest, ReferenceShowsItsTargetsName) {
  // The gadget refers to the transform of its own object, so the name to look for is "Crane".
  // Without a target the widget's value is null, as the table above expects.
  m_Gadget->m_Target = &m_Object->transform();
  const FieldWidget target = WidgetOf("m_Target");
  EXPECT_EQ(target.kind, WidgetKind::REFERENCE);
  ASSERT_TRUE(target.value.is_string());
  EXPECT_NE(target.value.get<std::string>().find("Crane"), std::string::npos) << target.value;
  EXPECT_FALSE(target.Editable());
}

TEST_F(FieldWidgetTest, ListIsCollapsibleWithOneWidgetPerElement) {
  const FieldWidget stops = WidgetOf("m_Stops");
  ASSERT_EQ(stops.kind, WidgetKind::LIST);
  ASSERT_EQ(stops.children.size(), 2u);
  EXPECT_EQ(stops.children[1].label, "[1]");
  EXPECT_EQ(stops.children[1].kind, WidgetKind::NUMBER);
  EXPECT_EQ(stops.children[1].value, 1.5);

  // The helpers return a new array and leave the widget as it is, so each of these three results
  // starts from {0.5, 1.5}.
  EXPECT_EQ(WithChild(stops, 1, 4.0), nlohmann::json({0.5, 4.0}));
  EXPECT_EQ(WithLastDuplicated(stops), nlohmann::json({0.5, 1.5, 1.5}));
  EXPECT_EQ(WithoutLast(stops), nlohmann::json({0.5}));
}

TEST_F(FieldWidgetTest, RecordMembersAreChosenFromTheirValues) {
  // A nested record reaches the widgets as JSON without its C++ types, so each member's control
  // follows from the number stored: 2 is whole and gets an integer control, 1.5 gets a number
  // control.
  const FieldWidget spring = WidgetOf("m_Spring");
  ASSERT_EQ(spring.kind, WidgetKind::RECORD);
  ASSERT_EQ(spring.children.size(), 2u);
  // JSON objects list their keys in name order.
  EXPECT_EQ(spring.children[0].label, "m_Notches");
  EXPECT_EQ(spring.children[0].kind, WidgetKind::INTEGER) << "a whole number stays whole";
  EXPECT_EQ(spring.children[1].label, "m_Stiffness");
  EXPECT_EQ(spring.children[1].kind, WidgetKind::NUMBER);

  // Child 0 is m_Notches because of the name order, even though Spring describes m_Stiffness
  // first. The other member is carried along unchanged, since the record is written back whole.
  const nlohmann::json edited = WithChild(spring, 0, 7);
  EXPECT_EQ(edited, (nlohmann::json{{"m_Notches", 7}, {"m_Stiffness", 1.5}}));
}

// A type name, a value that may or may not suit it, and the control that should result.
struct ShapeCase {
  const char* typeName;
  nlohmann::json value;
  WidgetKind kind;
};

TEST(FieldWidgetShapes, ValuesThatDoNotFitTheirTypeAreShownReadOnly) {
  // An editor that forced a value into its type could lose data: an int control would cut 1.5
  // down, and a vec3 control would have to invent a third part for {1.0, 2.0}. Such values are
  // displayed but not edited.
  const std::vector<ShapeCase> cases = {
      {"bool", 1, WidgetKind::READ_ONLY},
      {"int", 1.5, WidgetKind::READ_ONLY},
      {"vec3", {1.0, 2.0}, WidgetKind::READ_ONLY},
      {"color", "not a colour", WidgetKind::READ_ONLY},
      {"asset", "levels/a.json", WidgetKind::READ_ONLY},
      {"list of int", {1, 2}, WidgetKind::LIST},
      {"", {1.0, 2.0, 3.0}, WidgetKind::VECTOR},
      {"", {1, 2, 3}, WidgetKind::LIST},
      {"", nullptr, WidgetKind::READ_ONLY},
  };
  for (const ShapeCase& c : cases) {
    const FieldWidget widget = MakeValueWidget("f", c.typeName, c.value);
    EXPECT_EQ(widget.kind, c.kind) << "'" << c.typeName << "' holding " << c.value.dump();
  }
  const FieldWidget asset = MakeValueWidget("f", "asset", "levels/a.json");
  // The quotes belong to the expected text because the value is the dumped JSON and not the bare
  // string.
  EXPECT_EQ(asset.value, "\"levels/a.json\"") << "read-only widgets show the JSON text";
  EXPECT_FALSE(asset.Editable());
}

}  // namespace
}  // namespace platform::testing
