/*
 * Checks that a Ref reads as empty as soon as its target is destroyed, and stays empty after the
 * memory is freed and new objects appear. Destruction has two steps: Destroy marks a whole tree at
 * once, and FlushDestroyed frees it later. Further tests cover conversion to a base type,
 * comparison, hashing, and the ids given to objects and components.
 */
#include "SceneFixture.h"
#include "platform/scene/Ref.h"

#include <unordered_set>

namespace platform::testing {
namespace {

class Base : public Component {};
class Derived : public Base {};

class RefTest : public SceneFixture {};

TEST_F(RefTest, EmptyRefsReadAsNull) {
  const Ref<Derived> none;
  EXPECT_FALSE(none);
  EXPECT_EQ(none.Get(), nullptr);
  EXPECT_TRUE(none == nullptr);
  EXPECT_EQ(Ref<Derived>(nullptr), none);
}

TEST_F(RefTest, DestroyEmptiesEveryRefIntoTheTreeAtOnce) {
  SceneObject* parent = CreateObject("parent");
  SceneObject* child = parent->CreateChild("child");
  SceneObject* grandchild = child->CreateChild("grandchild");
  Derived* derived = grandchild->AddComponent<Derived>();
  Probe* probe = parent->AddComponent<Probe>();

  // The Refs cover each level of the tree and both objects and components, so a level that Destroy
  // missed would leave one of them set.
  const Ref<SceneObject> parentRef = parent;
  const Ref<SceneObject> childRef = child;
  const Ref<Derived> derivedRef = derived;
  const Ref<Base> baseRef = derivedRef;  // Ref<Derived> → Ref<Base>
  const Ref<Component> probeRef = probe;
  const Ref<Transform> transformRef = &grandchild->transform();
  // All must be set at this point, otherwise finding them empty after Destroy would prove nothing.
  ASSERT_TRUE(parentRef && childRef && derivedRef && baseRef && probeRef && transformRef);
  EXPECT_EQ(baseRef.Get(), static_cast<Base*>(derived));

  Destroy(*parent);

  // Memory is still there until the end of the frame, yet every handle reads empty.
  EXPECT_TRUE(grandchild->IsDestroyed()) << "children are destroyed with their parent";
  // The Refs have different types and cannot share one list, so each is reduced to a bool first.
  for (const bool alive : {bool(parentRef), bool(childRef), bool(derivedRef), bool(baseRef),
                           bool(probeRef), bool(transformRef)}) {
    EXPECT_FALSE(alive) << "a Ref into a destroyed tree must read empty before the frame ends";
  }
  EXPECT_EQ(baseRef.Get(), nullptr);
  EXPECT_TRUE(baseRef == nullptr);
  SceneManager::FlushDestroyed();
  EXPECT_FALSE(derivedRef) << "still empty after the memory is freed";
}

TEST_F(RefTest, DestroyingAComponentLeavesItsObjectAlive) {
  SceneObject* object = CreateObject("object");
  const Ref<Derived> component = object->AddComponent<Derived>();
  const Ref<SceneObject> objectRef = object;
  Destroy(*component);
  EXPECT_FALSE(component);
  EXPECT_TRUE(objectRef);
  EXPECT_EQ(object->GetComponent<Derived>(), nullptr) << "a destroyed component is not found";
}

TEST_F(RefTest, ASlotReusedByANewObjectDoesNotReviveAnOldRef) {
  SceneObject* first = CreateObject("first");
  const Ref<SceneObject> stale = first;
  Destroy(*first);
  // The flush has to come before the new objects, because memory that is still held cannot be
  // reused.
  SceneManager::FlushDestroyed();
  std::vector<Ref<SceneObject>> fresh;
  // Several objects are made because the test cannot know which of them, if any, takes the freed
  // place.
  for (int i = 0; i < 8; ++i) fresh.emplace_back(CreateObject("fresh"));
  EXPECT_FALSE(stale) << "the stale Ref must not point at whatever took its slot";
  for (const auto& ref : fresh) {
    EXPECT_TRUE(ref);
    // The old Ref must not compare equal to a new one either, even if the new object took the same
    // place.
    EXPECT_NE(ref, stale);
  }
}

TEST_F(RefTest, RefsCompareAndHashByTarget) {
  SceneObject* a = CreateObject("a");
  SceneObject* b = CreateObject("b");
  // Three entries for two targets: the repeated Ref to a has to hash and compare like the first,
  // leaving two in the set.
  const std::unordered_set<Ref<SceneObject>> set = {Ref<SceneObject>(a), Ref<SceneObject>(b),
                                                    Ref<SceneObject>(a)};
  EXPECT_EQ(set.size(), 2u);
  EXPECT_TRUE(set.contains(Ref<SceneObject>(*a)));
  EXPECT_NE(Ref<SceneObject>(a), Ref<SceneObject>(b));
}

TEST_F(RefTest, IdsAreUniqueAcrossObjectsAndComponents) {
  SceneObject* a = CreateObject("a");
  Probe* probe = a->AddComponent<Probe>();
  SceneObject* b = CreateObject("b");
  // Listed in creation order, with the transform between its object and the added probe. The loop
  // compares neighbours, so the order of this list matters.
  const std::vector<std::uint64_t> ids = {a->Id(), a->transform().Id(), probe->Id(), b->Id()};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    EXPECT_NE(ids[i], 0u);
    if (i > 0) {
      // Strict growth from one id to the next also proves that no two are equal.
      EXPECT_GT(ids[i], ids[i - 1]) << "ids grow in creation order";
    }
  }
}

}  // namespace
}  // namespace platform::testing
