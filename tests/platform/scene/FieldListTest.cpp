/*
 * Runs one record, holding a field of each supported kind, through saving, loading, copying and
 * enumeration by FieldList. All four rest on the record's DescribeFields, which names each field
 * and hands over a reference to it. Filled() supplies the sample values and ExpectSame() compares
 * two records field by field. The bad-input test feeds broken JSON into a filled record and checks
 * both the warning text and that the old values stay.
 */
#include "SceneFixture.h"
#include "platform/scene/FieldList.h"

namespace platform::testing {
namespace {

enum class Gear { LOW, HIGH, REVERSE };
// Has no EnumNames specialisation, so it is saved as its number, while Gear is saved by name.
enum class Mode { IDLE, BUSY };

}  // namespace
}  // namespace platform::testing

// A template of namespace platform cannot be specialised from inside platform::testing, so both
// namespaces are closed above and reopened below. Gear can still be named from here although it
// sits in an unnamed namespace.
template <>
struct platform::EnumNames<platform::testing::Gear> {
  static constexpr std::pair<platform::testing::Gear, const char*> c_Values[] = {
      {platform::testing::Gear::LOW, "LOW"},
      {platform::testing::Gear::HIGH, "HIGH"},
      {platform::testing::Gear::REVERSE, "REVERSE"}};
};

namespace platform::testing {
namespace {

// A nested record with a list of its own, used both as a single field and as a list element.
struct Spring {
  float m_Stiffness = 1.0f;
  std::vector<int> m_Notches;
  void DescribeFields(FieldList& fields) {
    fields.Add("m_Stiffness", m_Stiffness);
    fields.Add("m_Notches", m_Notches);
  }
};

/// One field of every supported kind.
struct Everything {
  bool m_Flag = false;
  int m_Count = 0;
  std::int64_t m_Big = 0;
  float m_Ratio = 0.0f;
  double m_Precise = 0.0;
  std::string m_Label;
  Gear m_Gear = Gear::LOW;
  Mode m_Mode = Mode::IDLE;
  glm::vec2 m_Offset{0.0f};
  glm::vec3 m_Position{0.0f};
  glm::vec4 m_Tint{0.0f};
  // The arguments run w, x, y, z, so this is the identity rotation.
  glm::quat m_Turn{1.0f, 0.0f, 0.0f, 0.0f};
  std::vector<std::string> m_Names;
  // std::vector<bool> packs its elements into bits and cannot hand out a bool& to one, so this
  // list needs handling of its own.
  std::vector<bool> m_Switches;
  Spring m_Spring;
  std::vector<Spring> m_Springs;

  // The order here is the order Enumerate reports, so moving or inserting a line shifts the
  // indices the inspector test relies on: m_Count is 1, m_Switches 13, m_Spring 14.
  void DescribeFields(FieldList& fields) {
    fields.Add("m_Flag", m_Flag);
    fields.Add("m_Count", m_Count);
    fields.Add("m_Big", m_Big);
    fields.Add("m_Ratio", m_Ratio);
    fields.Add("m_Precise", m_Precise);
    fields.Add("m_Label", m_Label);
    fields.Add("m_Gear", m_Gear);
    fields.Add("m_Mode", m_Mode);
    fields.Add("m_Offset", m_Offset);
    fields.Add("m_Position", m_Position);
    fields.Add("m_Tint", m_Tint);
    fields.Add("m_Turn", m_Turn);
    fields.Add("m_Names", m_Names);
    fields.Add("m_Switches", m_Switches);
    fields.Add("m_Spring", m_Spring);
    fields.Add("m_Springs", m_Springs);
  }
};

// Each value differs from the field's default, so a field that is dropped on the way shows up as a
// mismatch in ExpectSame. A new field needs a non-default value here and a check there.
Everything Filled() {
  Everything e;
  e.m_Flag = true;
  e.m_Count = -42;
  // 2^40 does not fit in 32 bits, so narrowing to int anywhere on the way would be noticed.
  e.m_Big = 1LL << 40;
  e.m_Ratio = 0.1f;
  e.m_Precise = 1.0 / 3.0;
  e.m_Label = "crane";
  e.m_Gear = Gear::REVERSE;
  e.m_Mode = Mode::BUSY;
  e.m_Offset = {1.5f, -2.0f};
  e.m_Position = {1, 2, 3};
  e.m_Tint = {0.25f, 0.5f, 0.75f, 1.0f};
  e.m_Turn = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1));
  e.m_Names = {"a", "b"};
  e.m_Switches = {true, false, true};
  e.m_Spring = {2.5f, {1, 2, 3}};
  // The first spring has an empty notch list, so the round trip covers empty lists too.
  e.m_Springs = {{3.0f, {}}, {4.0f, {9}}};
  return e;
}

void ExpectSame(const Everything& a, const Everything& b) {
  EXPECT_EQ(a.m_Flag, b.m_Flag);
  EXPECT_EQ(a.m_Count, b.m_Count);
  EXPECT_EQ(a.m_Big, b.m_Big);
  EXPECT_EQ(a.m_Ratio, b.m_Ratio) << "floats read back exactly";
  EXPECT_EQ(a.m_Precise, b.m_Precise);
  EXPECT_EQ(a.m_Label, b.m_Label);
  EXPECT_EQ(a.m_Gear, b.m_Gear);
  EXPECT_EQ(a.m_Mode, b.m_Mode);
  EXPECT_EQ(a.m_Offset, b.m_Offset);
  EXPECT_EQ(a.m_Position, b.m_Position);
  EXPECT_EQ(a.m_Tint, b.m_Tint);
  // A quaternion and its negation describe the same rotation, so the sign of the dot product is
  // ignored. For unit quaternions a magnitude of 1 means equal turns.
  EXPECT_NEAR(std::abs(glm::dot(a.m_Turn, b.m_Turn)), 1.0f, 1e-6f);
  EXPECT_EQ(a.m_Names, b.m_Names);
  EXPECT_EQ(a.m_Switches, b.m_Switches);
  EXPECT_EQ(a.m_Spring.m_Stiffness, b.m_Spring.m_Stiffness);
  EXPECT_EQ(a.m_Spring.m_Notches, b.m_Spring.m_Notches);
  // A failed ASSERT leaves this helper, not the calling test. It keeps the loop from indexing past
  // the shorter list.
  ASSERT_EQ(a.m_Springs.size(), b.m_Springs.size());
  for (std::size_t i = 0; i < a.m_Springs.size(); ++i) {
    EXPECT_EQ(a.m_Springs[i].m_Stiffness, b.m_Springs[i].m_Stiffness) << "spring " << i;
    EXPECT_EQ(a.m_Springs[i].m_Notches, b.m_Springs[i].m_Notches) << "spring " << i;
  }
}

class FieldListTest : public SceneFixture {};

TEST_F(FieldListTest, JsonRoundTripKeepsEveryKindOfField) {
  Everything original = Filled();
  const nlohmann::json json = FieldList::ToJson(original);
  EXPECT_EQ(json["m_Gear"], "REVERSE") << "a named enum is saved by name";
  EXPECT_EQ(json["m_Mode"], 1) << "an unnamed enum is saved as its number";
  EXPECT_EQ(json["m_Ratio"].dump(), "0.1") << "floats are written short";

  LogCapture log;
  Everything loaded;
  // Going through dump and parse puts the values through real text, which proves that the short
  // form "0.1" still reads back as the same float.
  FieldList::FromJson(loaded, nlohmann::json::parse(json.dump()));
  EXPECT_EQ(log.Count(LogLevel::WARNING), 0);
  ExpectSame(loaded, original);

  Everything copied;
  FieldList::Copy(copied, original);
  ExpectSame(copied, original);
}

TEST_F(FieldListTest, BadJsonIsWarnedAboutByFieldAndKeepsDefaults) {
  struct Case {
    const char* json;
    const char* warning;  // a fragment the warning must contain
    // False where the field loads in spite of the warning, so the result rightly differs from
    // Filled().
    bool keepsEverything = true;
  };
  // The large numbers probe narrowing: 99999999999 is beyond a 32-bit int, and 4294967297 is 2^32
  // + 1, which cut to 32 bits would become 1, the number of HIGH.
  const std::vector<Case> cases = {
      {R"({"m_Wobble": 1})", "unknown field 'm_Wobble'"},
      {R"({"m_Count": "three"})", "field 'm_Count' needs a whole number"},
      {R"({"m_Count": 1.5})", "field 'm_Count' needs a whole number"},
      {R"({"m_Count": 99999999999})", "field 'm_Count' is out of range"},
      {R"({"m_Flag": 1})", "field 'm_Flag' needs true or false"},
      {R"({"m_Gear": "SIDEWAYS"})", "has no value named 'SIDEWAYS'"},
      // Past the enum's own type: refused, not wrapped round to a value (HIGH).
      {R"({"m_Gear": 4294967297})", "field 'm_Gear' is out of range"},
      {R"({"m_Position": [1]})", "field 'm_Position' needs a list of 2 to 3 numbers"},
      {R"({"m_Turn": [0, 0, 0, 0]})", "field 'm_Turn'"},
      {R"({"m_Names": ["a", 2]})", "field 'm_Names' element 1 needs a string"},
      {R"({"m_Spring": {"m_Stiffness": "soft"}})", "m_Spring: field 'm_Stiffness' needs a number"},
      // An unknown key inside a record is skipped; the record itself loads.
      {R"({"m_Springs": [{"m_Bounce": 1}]})", "m_Springs[0]: unknown field 'm_Bounce'", false},
  };
  for (const Case& c : cases) {
    LogCapture log;
    // Loading starts from filled values rather than defaults, so a refused field that was reset
    // would be seen: m_Count must still be -42, not 0.
    Everything loaded = Filled();
    RefIds ids;
    const FieldContext where = FieldContext::ForJson(ids, "crane.json");
    FieldList::FromJson(loaded, nlohmann::json::parse(c.json), where);
    EXPECT_TRUE(log.Contains(LogLevel::WARNING, c.warning))
        << c.json << " should warn with '" << c.warning << "'";
    EXPECT_TRUE(log.Contains(LogLevel::WARNING, "crane.json"))
        << c.json << ": warnings name the source";
    if (c.keepsEverything) ExpectSame(loaded, Filled());
  }
}

TEST_F(FieldListTest, EnumeratesFieldsForTheInspector) {
  Everything e = Filled();
  const std::vector<FieldInfo> fields = FieldList::Enumerate(e);
  ASSERT_EQ(fields.size(), 16u);
  EXPECT_EQ(fields[1].name, "m_Count");
  EXPECT_EQ(fields[1].typeName, "int");
  // The address points into e itself, so the enumerated list is of use only while e is alive and
  // stays in place.
  EXPECT_EQ(fields[1].address, &e.m_Count);
  EXPECT_EQ(fields[1].value, -42);
  EXPECT_EQ(fields[13].typeName, "list of bool");
  EXPECT_EQ(fields[14].typeName, "record");
}

}  // namespace
}  // namespace platform::testing
