/// @file Pools of copies of one source object: where copies go and which are shown.
#include "core/support/CoreFixture.h"

#include "core/pools/SiblingObjectList.h"
#include "platform/scene/Destroy.h"

#include <gtest/gtest.h>

namespace coretest {
namespace {

// These tests check where SiblingObjectList puts its objects and which of them it shows. A source
// that sits in a scene is used itself as the first object, while a source that sits in no scene is
// only copied, under a parent made for the copies. EnsureCount fills the pool first, then
// IterateOnObjects shows and hands over as many objects as were asked for. Marker is empty because
// the tests look only at each object's parent and active flag.
class Marker : public platform::Component {};

using SiblingObjectListTest = CoreFixture;

// A reference that is empty or whose object is destroyed reads as false, so false alone does not
// tell a hidden object from a lost one.
std::vector<bool> ActiveFlags(const SiblingObjectList<Marker>& list) {
  std::vector<bool> flags;
  for (const auto& ref : list.m_Objects) flags.push_back(ref && ref->gameObject().activeSelf());
  return flags;
}

TEST_F(SiblingObjectListTest, SourceInTheSceneIsTheFirstObjectAndCopiesAreItsSiblings) {
  platform::SceneObject* parent = platform::SceneManager::CreateObject("Markers");
  Marker* source = parent->CreateChild("Marker")->AddComponent<Marker>();
  SiblingObjectList<Marker> list;
  list.m_OriginalObject = source;

  list.EnsureCount(3, false);

  // Fatal on purpose: the next line indexes the first element, which would be undefined on an
  // empty pool.
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.m_Objects[0].Get(), source) << "the source itself is used first";
  for (const auto& ref : list.m_Objects) EXPECT_EQ(ref->transform().parent(), &parent->transform());
  EXPECT_EQ(list.Parent(), &parent->transform());
}

TEST_F(SiblingObjectListTest, SourceInNoSceneIsCopiedUnderANamedParent) {
  const auto source = platform::SceneObject::CreateTemplate("HeightMarker");
  SiblingObjectList<Marker> list;
  list.m_OriginalObject = source->AddComponent<Marker>();

  list.EnsureCount(2, true);

  ASSERT_EQ(list.Count(), 2);
  ASSERT_NE(list.Parent(), nullptr);
  EXPECT_EQ(list.Parent()->gameObject().GetName(), "HeightMarkerParent");
  for (const auto& ref : list.m_Objects) {
    EXPECT_NE(ref.Get(), list.m_OriginalObject.Get()) << "a source in no scene is never shown itself";
    EXPECT_EQ(ref->transform().parent(), list.Parent());
  }
  EXPECT_EQ(ActiveFlags(list), (std::vector<bool>{false, false})) << "EnsureCount(…, true) hides all";
}

TEST_F(SiblingObjectListTest, IterationShowsTheFirstAndHidesTheRest) {
  const auto source = platform::SceneObject::CreateTemplate("Entry");
  SiblingObjectList<Marker> list;
  list.m_OriginalObject = source->AddComponent<Marker>();
  list.EnsureCount(4, false);

  std::vector<int> visited;
  // With four pooled objects and two requested, indexes 0 and 1 are visited and shown, while 2 and
  // 3 are hidden without a callback.
  list.IterateOnObjects(2, false, [&](Marker& marker, int index) {
    EXPECT_TRUE(marker.gameObject().activeSelf()) << "shown before it is handed over";
    visited.push_back(index);
  });

  EXPECT_EQ(visited, (std::vector<int>{0, 1}));
  EXPECT_EQ(ActiveFlags(list), (std::vector<bool>{true, true, false, false}));
  list.DisableAllItems();
  EXPECT_EQ(ActiveFlags(list), (std::vector<bool>{false, false, false, false}));
}

TEST_F(SiblingObjectListTest, CopiesDestroyedElsewhereAreMadeAgain) {
  const auto source = platform::SceneObject::CreateTemplate("Entry");
  SiblingObjectList<Marker> list;
  list.m_OriginalObject = source->AddComponent<Marker>();
  list.EnsureCount(3, false);
  // The middle slot is emptied behind the pool's back, so the list still has an entry at index 1
  // whose object is gone. The iteration has to refill it to reach three visits.
  platform::Destroy(list.m_Objects[1]->gameObject());

  int visited = 0;
  list.IterateOnObjects(3, false, [&](Marker&, int) { ++visited; });

  EXPECT_EQ(visited, 3) << "a pool never hands out a destroyed object";
  EXPECT_EQ(list.Count(), 3);
}

}  // namespace
}  // namespace coretest
