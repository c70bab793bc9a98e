/*
 * Drives the resource store with JSON files written to a temporary root. A load goes from path to
 * file, to the registered type the file names, to its fields; later loads of that path return the
 * same object until Clear. A file rewritten after a successful load therefore stays unseen until
 * the cache is cleared. A failed load shows as null plus a logged error, a bad field as a warning
 * on an asset that still loads. Templates follow the same path but yield a scene object to be
 * cloned.
 */
#include "platform/assets/Resources.h"

#include <gtest/gtest.h>

#include "TestAssets.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace platform::assettest {
namespace {

using ResourcesTest = AssetStoreTest;

// Points at a part of its own tree and at a shared asset, the two kinds of reference a template
// holds.
class Aimer : public Component {
 public:
  // Written in the file as an id within the same template, and remapped when the template is
  // cloned.
  Ref<Transform> m_Barrel;
  // Written as an asset path; a clone shares the pointer with its template.
  std::shared_ptr<Tuning> m_Tuning;
  void DescribeFields(FieldList& fields) override {
    fields.Add("m_Barrel", m_Barrel);
    fields.Add("m_Tuning", m_Tuning);
  }
};
// Makes the name "Aimer" known, so the component's "type" in the template text can be resolved.
REGISTER_COMPONENT(Aimer);

// The ids are local to the file: 1 is the root, 2 the Aimer, 3 the barrel. m_Barrel names id 3
// before the child with that id appears, so the reference can be resolved only once the whole tree
// has been read. The version shares the top level with the root object's own keys.
constexpr const char* c_Turret = R"({
  "version": 1, "name": "Turret", "id": 1,
  "components": [{"type": "Aimer", "id": 2,
                  "fields": {"m_Barrel": 3, "m_Tuning": "Configs/Tuning"}}],
  "children": [{"name": "Barrel", "id": 3, "transform": {"position": [0, 1]}}]
})";

TEST_F(ResourcesTest, LoadsAnAssetByPath) {
  m_Assets.Write("Configs/Tuning", c_Tuning);
  const std::shared_ptr<Tuning> tuning = Resources::Load<Tuning>("Configs/Tuning");
  ASSERT_NE(tuning, nullptr) << "Configs/Tuning names <root>/Configs/Tuning.json";
  EXPECT_EQ(tuning->m_Speed, 2.5f);
  EXPECT_EQ(tuning->m_Count, 7);
  EXPECT_EQ(tuning->m_Label, "fast");
  EXPECT_EQ(tuning->m_Steps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(tuning->GetName(), "Tuning");
  EXPECT_EQ(tuning->GetPath(), "Configs/Tuning");
  EXPECT_EQ(tuning->GetVersion(), 2);
  EXPECT_EQ(tuning->m_Validated, 1) << "OnValidate runs once, after the fields are read";
  // A clean load logs nothing, so an unknown or mistyped key in the sample would fail here.
  EXPECT_EQ(m_Log.Count(LogLevel::WARNING) + m_Log.Count(LogLevel::ERROR), 0);
}

// The count tells the outcomes apart: 99 is the shared object, 1 a read of the rewritten file, 7 a
// read of the first text. An unchanged m_Validated shows that the second Load did not validate
// again.
TEST_F(ResourcesTest, APathIsReadOnceAndSharedForTheRun) {
  m_Assets.Write("Configs/Tuning", c_Tuning);
  const std::shared_ptr<Tuning> first = Resources::Load<Tuning>("Configs/Tuning");
  ASSERT_NE(first, nullptr);
  first->m_Count = 99;  // state kept in an asset lasts for the run
  m_Assets.Write("Configs/Tuning", R"({"type": "Tuning", "version": 1, "m_Count": 1})");
  const std::shared_ptr<Tuning> again = Resources::Load<Tuning>("Configs/Tuning");
  EXPECT_EQ(again, first) << "the same object, not a second read of the file";
  EXPECT_EQ(again->m_Count, 99);
  EXPECT_EQ(again->m_Validated, 1);

  // Only the store lets go here. The test still holds the first object, so the new one cannot
  // reuse its address and comparing the pointers is meaningful.
  Resources::Clear();
  const std::shared_ptr<Tuning> fresh = Resources::Load<Tuning>("Configs/Tuning");
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, first);
  EXPECT_EQ(fresh->m_Count, 1) << "after Clear the file is read again";
  EXPECT_EQ(first->m_Count, 99) << "a holder keeps its object after Clear";
}

// The file decides which type is created, and the template argument only decides how it is viewed.
// Three loads, by base, by exact type and untyped, must give one object.
TEST_F(ResourcesTest, LoadsTheRegisteredTypeThroughABase) {
  m_Assets.Write("GameConfigs/ControlGameConfig",
                 R"({"type": "ControlGameConfig", "version": 1, "m_Level": 4, "m_Gravity": -20})");
  const std::shared_ptr<BaseConfig> base =
      Resources::Load<BaseConfig>("GameConfigs/ControlGameConfig");
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->m_Level, 4) << "fields of the base are read";
  const auto* derived = dynamic_cast<const ControlGameConfig*>(base.get());
  ASSERT_NE(derived, nullptr) << "the object is the type the file names";
  EXPECT_EQ(derived->m_Gravity, -20.0f);
  EXPECT_EQ(Resources::Load<ControlGameConfig>("GameConfigs/ControlGameConfig").get(), derived);
  EXPECT_EQ(Resources::LoadAsset("GameConfigs/ControlGameConfig").get(), base.get());
}

// The second load matters as much as the first: the same path must still work through BaseConfig
// after being asked for as a Tuning.
TEST_F(ResourcesTest, LoadingAsAnUnrelatedTypeIsAnError) {
  m_Assets.Write("GameConfigs/ControlGameConfig", R"({"type": "ControlGameConfig", "version": 1})");
  EXPECT_EQ(Resources::Load<Tuning>("GameConfigs/ControlGameConfig"), nullptr);
  EXPECT_TRUE(
      m_Log.Contains(LogLevel::ERROR,
                     "asset 'GameConfigs/ControlGameConfig' is a ControlGameConfig, not a Tuning"));
  EXPECT_NE(Resources::Load<BaseConfig>("GameConfigs/ControlGameConfig"), nullptr)
      << "a wrong-type request does not spoil the cached asset";
}

TEST_F(ResourcesTest, BrokenFilesGiveNullAndAnErrorNamingTheFile) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file at all
    const char* expected;
  };
  // The rows fail at successive stages: finding the file, parsing it, requiring an object, and
  // reading and resolving its type.
  const std::vector<Case> cases = {
      {"missing file", nullptr, "does not exist"},
      {"malformed JSON", R"({"type": "Tuning", "m_Count": )", "is not valid JSON"},
      {"empty file", "", "is not valid JSON"},
      {"not an object", "[1, 2]", "a data asset file needs a JSON object"},
      {"no type", R"({"version": 1, "m_Count": 2})", "field 'type' is missing"},
      {"type is not text", R"({"type": 5, "version": 1})", "field 'type' is missing or not text"},
      {"unknown type", R"({"type": "Nope", "version": 1})",
       "field 'type' names 'Nope', which is not a registered"},
  };
  for (const Case& c : cases) {
    // Each row starts with no cached asset, no log lines and no file, so the rows do not depend on
    // their order. Removing a file that does not exist is not an error.
    Resources::Clear();
    m_Log.Clear();
    std::filesystem::remove(m_Assets.Root() / "Broken.json");
    // A null text leaves the file missing, while an empty text creates an empty file, which fails
    // later, at parsing.
    if (c.text != nullptr) m_Assets.Write("Broken", c.text);
    EXPECT_EQ(Resources::Load<Tuning>("Broken"), nullptr) << c.name;
    EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "Broken.json")) << c.name << ": names the file";
    EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, c.expected))
        << c.name << ": expected an error containing " << c.expected;
  }
  // Clear is deliberately not called first: had the last failure been remembered, this load would
  // still give null.
  m_Assets.Write("Broken", c_Tuning);
  EXPECT_NE(Resources::Load<Tuning>("Broken"), nullptr) << "failures are not cached";
}

// Element numbers start at 0, so "element 1" is the text "two". One bad element rejects the whole
// list: the valid 1 before it is not kept, and m_Steps stays empty as by default.
TEST_F(ResourcesTest, AMistypedFieldKeepsItsDefaultAndIsNamed) {
  m_Assets.Write("Configs/Tuning",
                 R"({"type": "Tuning", "version": 1, "m_Speed": "fast", "m_Count": 5,
                     "m_Steps": [1, "two"], "m_Typo": 1})");
  const std::shared_ptr<Tuning> tuning = Resources::Load<Tuning>("Configs/Tuning");
  ASSERT_NE(tuning, nullptr) << "a bad field does not lose the whole asset";
  EXPECT_EQ(tuning->m_Speed, 1.0f) << "m_Speed keeps its default";
  EXPECT_TRUE(tuning->m_Steps.empty()) << "m_Steps keeps its default";
  EXPECT_EQ(tuning->m_Count, 5) << "the good fields are still read";
  // The warnings are matched with the full file path in front, so they must name the file as well
  // as the field.
  const std::string file = (m_Assets.Root() / "Configs/Tuning.json").string();
  EXPECT_TRUE(m_Log.Contains(LogLevel::WARNING, file + ": field 'm_Speed' needs a number"));
  EXPECT_TRUE(m_Log.Contains(LogLevel::WARNING, file + ": field 'm_Steps' element 1"));
  EXPECT_TRUE(m_Log.Contains(LogLevel::WARNING, file + ": unknown field 'm_Typo'"));
}

// A missing version reads as 0 and costs a warning, not the asset.
TEST_F(ResourcesTest, AMissingVersionIsReported) {
  m_Assets.Write("Configs/Tuning", R"({"type": "Tuning", "m_Count": 5})");
  const std::shared_ptr<Tuning> tuning = Resources::Load<Tuning>("Configs/Tuning");
  ASSERT_NE(tuning, nullptr);
  EXPECT_EQ(tuning->GetVersion(), 0);
  EXPECT_TRUE(
      m_Log.Contains(LogLevel::WARNING, "Tuning.json: field 'version' needs a whole number"));
}

// The document has no "type", so it could not be loaded as a data asset; ReadJson hands back the
// JSON as it stands. A missing file gives no value and logs an error.
TEST_F(ResourcesTest, ReadJsonGivesTheDocumentUncached) {
  m_Assets.Write("Levels/Level1", R"({"chunks": [1, 2]})");
  const std::optional<nlohmann::json> level = Resources::ReadJson("Levels/Level1");
  ASSERT_TRUE(level.has_value());
  EXPECT_EQ((*level)["chunks"].size(), 2u);
  EXPECT_FALSE(Resources::ReadJson("Levels/Level2").has_value());
  EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "Level2.json"));
}

// The tuning file has to exist before the template is loaded, since the Aimer's field fetches it
// then. The resets at both ends keep the clone out of other tests.
TEST_F(ResourcesTest, ATemplateIsLoadedOnceAndItsClonesPointIntoThemselves) {
  SceneManager::Reset();
  m_Assets.Write("Configs/Tuning", c_Tuning);
  m_Assets.Write("Templates/Turret", c_Turret);
  const std::shared_ptr<SceneObject> turret = Resources::LoadTemplate("Templates/Turret");
  ASSERT_NE(turret, nullptr);
  EXPECT_EQ(Resources::LoadTemplate("Templates/Turret"), turret) << "templates are cached too";
  EXPECT_TRUE(turret->IsTemplate());
  EXPECT_EQ(m_Log.Count(LogLevel::WARNING) + m_Log.Count(LogLevel::ERROR), 0)
      << "the file's version is not mistaken for a key of the root object";

  SceneObject* clone = Instantiate(*turret);
  ASSERT_NE(clone, nullptr);
  // Stops the test here if the barrel is missing, because child 0 is read below.
  ASSERT_EQ(clone->ChildCount(), 1u);
  const Aimer* aimer = clone->GetComponent<Aimer>();
  ASSERT_NE(aimer, nullptr);
  EXPECT_EQ(aimer->m_Barrel.Get(), &clone->GetChildAt(0).transform())
      << "the internal reference is remapped to the clone's own barrel";
  EXPECT_NE(aimer->m_Barrel.Get(), &turret->GetChildAt(0).transform());
  EXPECT_EQ(aimer->m_Tuning, Resources::Load<Tuning>("Configs/Tuning"))
      << "the asset reference is shared, not copied";
  SceneManager::Reset();
}

// Covers a missing file, JSON cut off in the middle, and valid JSON that is not an object. Each
// error is matched by its own file name, so the log need not be cleared in between.
TEST_F(ResourcesTest, ABrokenTemplateGivesNullAndAnError) {
  m_Assets.Write("Templates/List", "[1, 2]");
  m_Assets.Write("Templates/Cut", R"({"name": "Turret", "children": [)");
  EXPECT_EQ(Resources::LoadTemplate("Templates/Missing"), nullptr);
  EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "Missing.json"));
  EXPECT_EQ(Resources::LoadTemplate("Templates/Cut"), nullptr);
  EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "Cut.json' is not valid JSON"));
  EXPECT_EQ(Resources::LoadTemplate("Templates/List"), nullptr);
  EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "List.json"));
  EXPECT_EQ(Resources::LoadTemplate("../Templates/List"), nullptr);
}

}  // namespace
}  // namespace platform::assettest
