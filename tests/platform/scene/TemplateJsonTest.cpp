/*
 * Checks that a template tree can be written to JSON and read back with its references intact, and
 * that faulty input is reported. A component takes part by listing its fields in DescribeFields
 * and by being registered under a type name, which the JSON gives as "type". References are stored
 * as numeric ids and become pointers into the loaded tree again. Loading gives a template, which
 * must be instantiated to get a live object.
 */
#include "SceneFixture.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/TemplateJson.h"

namespace platform::testing {
namespace {

/// A crane's winch: points at the hook's transform, the hook's probe and the whole crane.
class Winch : public Component {
 public:
  // The strings are the keys of the JSON "fields" object, so renaming one stops existing files
  // from matching.
  void DescribeFields(FieldList& fields) override {
    fields.Add("m_Length", m_Length);
    fields.Add("m_Hook", m_Hook);
    fields.Add("m_HookProbe", m_HookProbe);
    fields.Add("m_Crane", m_Crane);
  }
  float m_Length = 1.0f;
  Ref<Transform> m_Hook;
  Ref<Probe> m_HookProbe;
  Ref<SceneObject> m_Crane;
};

REGISTER_COMPONENT(Winch);
REGISTER_COMPONENT_AS(Probe, "Probe");

class TemplateJsonTest : public SceneFixture {};

// The returned pointer owns the whole tree, so the Refs and raw pointers into it hold only while
// it lives. m_Length is 7.5 where a fresh Winch has 1, so a field skipped on loading cannot pass
// for a loaded one.
std::shared_ptr<SceneObject> BuildCrane() {
  std::shared_ptr<SceneObject> crane = SceneObject::CreateTemplate("crane");
  crane->SetLayer(4);
  SceneObject* hook = crane->CreateChild("hook");
  hook->SetTag("Hook");
  hook->transform().SetLocalPosition({0, -3, 0});
  hook->transform().SetLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
  hook->transform().SetLocalScale({2, 2, 1});
  Probe* probe = hook->AddComponent<Probe>("hook-probe");
  probe->SetEnabled(false);
  hook->CreateChild("chain")->SetActive(false);
  Winch* winch = crane->AddComponent<Winch>();
  winch->m_Length = 7.5f;
  // The three Refs cover a Transform, another component and an object, and point both down the
  // tree and back to its root.
  winch->m_Hook = &hook->transform();
  winch->m_HookProbe = probe;
  winch->m_Crane = crane.get();
  return crane;
}

TEST_F(TemplateJsonTest, ATreeSurvivesARoundTrip) {
  const std::shared_ptr<SceneObject> crane = BuildCrane();
  const nlohmann::json saved = TemplateJson::ToJson(*crane);

  LogCapture log;
  const std::shared_ptr<SceneObject> loaded = TemplateJson::FromJson(saved, "crane.json");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(log.Count(LogLevel::WARNING), 0);
  // Comparing whole documents also covers the layer, tag and pose, which are not checked one by
  // one. A value already lost on saving would be missing from both sides, hence the direct checks
  // below.
  EXPECT_EQ(TemplateJson::ToJson(*loaded), saved) << "saving what was loaded gives the same JSON";

  EXPECT_TRUE(loaded->IsTemplate());
  const SceneObject& hook = loaded->transform().GetChild(0)->gameObject();
  const Winch* winch = loaded->GetComponent<Winch>();
  ASSERT_NE(winch, nullptr);
  EXPECT_EQ(winch->m_Length, 7.5f);
  EXPECT_EQ(winch->m_Hook.Get(), &hook.transform()) << "Refs point inside the loaded tree";
  EXPECT_EQ(winch->m_HookProbe.Get(), hook.GetComponent<Probe>());
  EXPECT_EQ(winch->m_Crane.Get(), loaded.get());
  EXPECT_FALSE(hook.GetComponent<Probe>()->enabled());
  EXPECT_EQ(hook.GetComponent<Probe>()->m_Label, "hook-probe");
  EXPECT_FALSE(hook.transform().GetChild(0)->gameObject().activeSelf());
  EXPECT_EQ(TakeTrace(), Lines{}) << "loading makes a template: no lifecycle calls";
  EXPECT_EQ(FindObjectOfType<Winch>(true), nullptr);

  // Instantiating must redirect the references once more: m_Crane has to name the live copy, not
  // the template it was made from.
  SceneObject* live = Instantiate(*loaded);
  EXPECT_EQ(live->GetComponent<Winch>()->m_Crane.Get(), live);
}

TEST_F(TemplateJsonTest, HandWrittenFilesMayUseTwoDimensionalShorthand) {
  const nlohmann::json json = nlohmann::json::parse(R"({
    "name": "arm", "id": 1,
    "transform": {"position": [3, 4], "rotation": 90},
    "components": [{"type": "Winch", "fields": {"m_Hook": 2}}],
    "children": [{"name": "tip", "id": 2, "transform": {"position": [1, 0]}}]
  })");
  LogCapture log;
  // m_Hook names id 2, which belongs to a child given later in the text, so a reference may point
  // forward.
  const std::shared_ptr<SceneObject> arm = TemplateJson::FromJson(json, "arm.json");
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(log.Count(LogLevel::WARNING), 0);
  EXPECT_EQ(arm->transform().position(), glm::vec3(3, 4, 0));
  const Transform* tip = arm->transform().Find("tip");
  ASSERT_NE(tip, nullptr);
  // The tip's local (1, 0) turned by 90 degrees is (0, 1); added to the arm's (3, 4) it gives (3,
  // 5).
  EXPECT_NEAR(tip->position().x, 3.0f, 1e-5f);
  EXPECT_NEAR(tip->position().y, 5.0f, 1e-5f) << "the rotation is degrees about z";
  EXPECT_EQ(arm->GetComponent<Winch>()->m_Hook.Get(), tip) << "an object's id finds its Transform";
}

TEST_F(TemplateJsonTest, BadContentIsReportedWithSourceAndPath) {
  // The warning is a fragment looked for within the log, so the wording around it may change.
  struct Case {
    const char* json;
    const char* warning;
  };
  const std::vector<Case> cases = {
      {R"({"name": "a", "components": [{"type": "Teleporter"}]})",
       "unknown component type 'Teleporter'"},
      {R"({"name": "a", "colour": "red"})", "unknown key 'colour'"},
      {R"({"name": "a", "components": [{"type": "Transform"}]})", "not as a component"},
      {R"({"name": "a", "layer": 40})", "'layer' needs a whole number 0..31"},
      {R"({"name": "a", "id": 1, "children": [{"name": "b", "id": 1}]})", "id 1 is used twice"},
      {R"({"name": "a", "components": [{"type": "Winch", "fields": {"m_Hook": 9}}]})",
       "field 'm_Hook' names id 9, which is not in this file"},
      {R"({"name": "a", "id": 1, "components": [{"type": "Winch", "fields": {"m_HookProbe": 1}}]})",
       "field 'm_HookProbe' names id 1, which is not of the referenced type"},
      {R"({"name": "a", "children": [{"name": "b", "transform": {"scale": "big"}}]})",
       "a/b: transform 'scale'"},
  };
  for (const Case& c : cases) {
    // A new capture for each row keeps a warning from an earlier row from satisfying this one.
    LogCapture log;
    // Bad content costs only the part concerned: the caller still gets a tree, and the warning
    // names the fault and the source.
    EXPECT_NE(TemplateJson::FromJson(nlohmann::json::parse(c.json), "bad.json"), nullptr) << c.json;
    EXPECT_TRUE(log.Contains(LogLevel::WARNING, c.warning))
        << c.json << " should warn with '" << c.warning << "'";
    EXPECT_TRUE(log.Contains(LogLevel::WARNING, "bad.json")) << c.json;
  }
  LogCapture log;
  // A root that is not a JSON object leaves nothing to build, so the result is null and the
  // message is an error, not a warning.
  EXPECT_EQ(TemplateJson::FromJson(nlohmann::json::array(), "list.json"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "list.json"));
}

TEST_F(TemplateJsonTest, RefsOutsideTheSavedTreeAreWrittenAsNull) {
  SceneObject* crane = CreateObject("crane");
  Winch* winch = crane->AddComponent<Winch>();
  // "elsewhere" is a separate root and not part of what is saved, so no id in the file could stand
  // for it.
  winch->m_Crane = CreateObject("elsewhere");
  LogCapture log;
  const nlohmann::json saved = TemplateJson::ToJson(*crane);
  EXPECT_TRUE(saved["components"][0]["fields"]["m_Crane"].is_null());
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "m_Crane"));
}

}  // namespace
}  // namespace platform::testing
