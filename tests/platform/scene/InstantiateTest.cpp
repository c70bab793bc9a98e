/*
 * Clones object trees with Instantiate and checks where the copied Refs end up. BuildOriginal
 * makes a tree whose Linker points both into the tree and out of it, and ExpectRemapped checks
 * that inner Refs lead to the clone's own parts while outer ones keep their target. The same pair
 * serves a template and a live object, so both must clone alike. The remaining tests cover poses,
 * parents, inactive originals, templates inside templates, and a destroyed original.
 */
#include "SceneFixture.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/ObjectFinder.h"

namespace platform::testing {
namespace {

// A plain record, not a component, that carries a Ref, so remapping has to reach through nested
// fields and lists of records.
struct Waypoint {
  glm::vec3 m_Point{0.0f};
  Ref<SceneObject> m_Marker;
  void DescribeFields(FieldList& fields) {
    fields.Add("m_Point", m_Point);
    fields.Add("m_Marker", m_Marker);
  }
};

/// Holds Refs of every shape: to a transform, a component, an object, in a list and in records.
class Linker : public Component {
 public:
  // Cloning copies what is listed here. A member left out, such as m_RuntimeCounter, starts in the
  // clone at its initial value.
  void DescribeFields(FieldList& fields) override {
    fields.Add("m_Speed", m_Speed);
    fields.Add("m_Target", m_Target);
    fields.Add("m_Buddy", m_Buddy);
    fields.Add("m_Outside", m_Outside);
    fields.Add("m_Peers", m_Peers);
    fields.Add("m_Waypoint", m_Waypoint);
    fields.Add("m_Route", m_Route);
  }
  float m_Speed = 1.0f;
  Ref<Transform> m_Target;
  Ref<Probe> m_Buddy;
  Ref<SceneObject> m_Outside;
  std::vector<Ref<Linker>> m_Peers;
  Waypoint m_Waypoint;
  std::vector<Waypoint> m_Route;
  int m_RuntimeCounter = 0;  // not described: not copied
};

class InstantiateTest : public SceneFixture {
 protected:
  /// root [Linker] with child "arm" [Probe]; the Linker points inside and outside the tree.
  void BuildOriginal(SceneObject& root) {
    SceneObject* arm = root.CreateChild("arm");
    arm->SetLayer(7);
    arm->SetTag("Limb");
    arm->transform().SetLocalPosition({1, 2, 0});
    m_Buddy = arm->AddComponent<Probe>("buddy");
    // Switched off because components start enabled: a clone that lost the flag would come out
    // enabled and be caught.
    m_Buddy->SetEnabled(false);
    // Made in the active scene and not under root, so Refs to it must survive cloning unchanged.
    m_Outside = CreateObject("outside");
    m_OutsideLinker = m_Outside->AddComponent<Linker>();
    m_Linker = root.AddComponent<Linker>();
    m_Linker->m_Speed = 4.5f;
    m_Linker->m_Target = &arm->transform();
    m_Linker->m_Buddy = m_Buddy;
    m_Linker->m_Outside = m_Outside;
    // One list mixes a Ref to the Linker itself with one to an outsider, so each element has to be
    // decided by itself.
    m_Linker->m_Peers = {m_Linker, m_OutsideLinker};
    m_Linker->m_Waypoint = {{3, 4, 5}, arm};
    m_Linker->m_Route = {{{1, 1, 1}, m_Outside}, {{2, 2, 2}, &root}};
    // Were the counter copied, the clone would show 99 instead of 0.
    m_Linker->m_RuntimeCounter = 99;
  }

  // Compares addresses, not just values: each inner Ref must equal the matching part found by
  // walking down from the clone. A failed ASSERT leaves this helper, and the calling test carries
  // on.
  void ExpectRemapped(const SceneObject& clone) {
    ASSERT_EQ(clone.transform().childCount(), 1u);
    const SceneObject& arm = clone.transform().GetChild(0)->gameObject();
    const Linker* linker = clone.GetComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    ASSERT_NE(linker, m_Linker);
    EXPECT_EQ(linker->m_Speed, 4.5f);
    EXPECT_EQ(linker->m_RuntimeCounter, 0) << "runtime state is not copied";
    EXPECT_EQ(linker->m_Target.Get(), &arm.transform())
        << "Ref<Transform> into the tree is remapped";
    EXPECT_EQ(linker->m_Buddy.Get(), arm.GetComponent<Probe>()) << "Ref<Probe> is remapped";
    EXPECT_EQ(linker->m_Outside.Get(), m_Outside) << "a Ref outside the tree stays";
    ASSERT_EQ(linker->m_Peers.size(), 2u);
    EXPECT_EQ(linker->m_Peers[0].Get(), linker) << "a Ref to itself points at the clone";
    EXPECT_EQ(linker->m_Peers[1].Get(), m_OutsideLinker);
    EXPECT_EQ(linker->m_Waypoint.m_Point, glm::vec3(3, 4, 5));
    EXPECT_EQ(linker->m_Waypoint.m_Marker.Get(), &arm) << "Refs in nested records are remapped";
    ASSERT_EQ(linker->m_Route.size(), 2u);
    EXPECT_EQ(linker->m_Route[0].m_Marker.Get(), m_Outside);
    EXPECT_EQ(linker->m_Route[1].m_Marker.Get(), &clone);

    EXPECT_EQ(arm.GetName(), "arm");
    EXPECT_EQ(arm.GetLayer(), 7);
    EXPECT_EQ(arm.GetTag(), "Limb");
    EXPECT_EQ(arm.transform().localPosition(), glm::vec3(1, 2, 0));
    ASSERT_NE(arm.GetComponent<Probe>(), nullptr);
    EXPECT_FALSE(arm.GetComponent<Probe>()->enabled()) << "the enabled flag is copied";
    EXPECT_EQ(arm.GetComponent<Probe>()->m_Label, "buddy") << "described fields are copied";
  }

  // Plain pointers to the original's parts, filled in by BuildOriginal. They own nothing, so the
  // original tree has to stay alive while a test uses them.
  Linker* m_Linker = nullptr;
  Linker* m_OutsideLinker = nullptr;
  Probe* m_Buddy = nullptr;
  SceneObject* m_Outside = nullptr;
};

TEST_F(InstantiateTest, CloningATemplateRemapsInsideRefsAndKeepsOutsideOnes) {
  // A template is held by this shared_ptr, which must outlive the checks that reach into the
  // original.
  std::shared_ptr<SceneObject> original = SceneObject::CreateTemplate("machine");
  BuildOriginal(*original);
  SceneObject* clone = Instantiate(*original);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetScene(), &SceneManager::GetActiveScene());
  EXPECT_FALSE(clone->IsTemplate());
  ExpectRemapped(*clone);
  // Remapping must write to the clone's Refs and leave those of the original pointing at the
  // original's own arm.
  EXPECT_EQ(m_Linker->m_Target.Get(), &original->transform().GetChild(0)->gameObject().transform())
      << "the original is untouched";
}

TEST_F(InstantiateTest, CloningALiveObjectRemapsTheSameWay) {
  SceneObject* original = CreateObject("machine");
  BuildOriginal(*original);
  SceneObject* clone = Instantiate(*original);
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone->Id(), original->Id());
  ExpectRemapped(*clone);
  // The live original is found by the search here, which makes three. A template original would
  // not be counted.
  EXPECT_EQ(FindObjectsOfType<Linker>().size(), 3u) << "original, outside and clone";
}

TEST_F(InstantiateTest, AComponentOfTheOriginalGivesTheClonesMatchingComponent) {
  std::shared_ptr<SceneObject> original = SceneObject::CreateTemplate("machine");
  BuildOriginal(*original);
  // Passing a component clones the object it sits on, here "arm" without its parent "machine", and
  // returns the copy of that component. The given position and rotation replace the original's, so
  // (1, 2, 0) becomes (5, 6, 0).
  Probe* cloneBuddy =
      Instantiate(*m_Buddy, {5, 6, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  ASSERT_NE(cloneBuddy, nullptr);
  EXPECT_NE(cloneBuddy, m_Buddy);
  EXPECT_EQ(cloneBuddy->gameObject().GetName(), "arm") << "the component's own object is cloned";
  EXPECT_EQ(cloneBuddy->transform().position(), glm::vec3(5, 6, 0));
  EXPECT_NEAR(cloneBuddy->transform().rotationZ(), 90.0f, 1e-3f);
}

TEST_F(InstantiateTest, UnderAParentTheLocalPoseIsKept) {
  std::shared_ptr<SceneObject> original = SceneObject::CreateTemplate("bolt");
  original->transform().SetLocalPosition({1, 0, 0});
  Transform& parent = CreateObject("parent")->transform();
  parent.SetPosition({10, 0, 0});
  SceneObject* clone = Instantiate(*original, &parent);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->transform().parent(), &parent);
  // The local position (1, 0, 0) is kept under a parent at (10, 0, 0), which gives 11 on the x
  // axis.
  EXPECT_EQ(clone->transform().position(), glm::vec3(11, 0, 0));
}

TEST_F(InstantiateTest, AnInactiveOriginalGivesAnInactiveCloneThatHasNotAwoken) {
  std::shared_ptr<SceneObject> original = SceneObject::CreateTemplate("asleep");
  original->SetActive(false);
  AddProbe(*original, "p");
  SceneObject* clone = Instantiate(*original);
  EXPECT_FALSE(clone->activeSelf());
  EXPECT_EQ(TakeTrace(), Lines{});
  // Awake is put off, not skipped: it runs on the first activation, just before OnEnable.
  clone->SetActive(true);
  EXPECT_EQ(TakeTrace(), (Lines{"p.Awake", "p.OnEnable"}));
}

TEST_F(InstantiateTest, CloningIntoATemplateMakesTemplateObjects) {
  std::shared_ptr<SceneObject> part = SceneObject::CreateTemplate("part");
  AddProbe(*part, "part");
  std::shared_ptr<SceneObject> assembly = SceneObject::CreateTemplate("assembly");
  // The parent decides what the copy becomes: under a template's transform it is a template object
  // too and belongs to no scene.
  SceneObject* inner = Instantiate(*part, &assembly->transform());
  ASSERT_NE(inner, nullptr);
  EXPECT_TRUE(inner->IsTemplate());
  EXPECT_EQ(inner->GetScene(), nullptr);
  EXPECT_EQ(TakeTrace(), Lines{}) << "template objects never awake";
  EXPECT_EQ(FindObjectOfType<Probe>(true), nullptr) << "templates are never found";
  // Cloning the assembly without a parent brings it into the scene, and the nested part wakes
  // along with it, once.
  Instantiate(*assembly);
  EXPECT_EQ(TakeTrace(), (Lines{"part.Awake", "part.OnEnable"}));
}

TEST_F(InstantiateTest, ADestroyedOriginalIsRefused) {
  SceneObject* original = CreateObject("gone");
  // Destroy marks the object at once but frees it later, so the reference passed to Instantiate
  // below is still valid.
  Destroy(*original);
  LogCapture log;
  EXPECT_EQ(Instantiate(*original), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "destroyed"));
}

}  // namespace
}  // namespace platform::testing
