/// @file The singleton lookup: found, absent, duplicated, destroyed.
#include "core/support/CoreFixture.h"

#include "core/singletons/SingletonMB.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace coretest {
namespace {

// These tests check how SingletonMB finds, caches and forgets its one instance, using TestManager
// as a minimal type. Instance searches the scene without creating anything, warns when several
// objects match and treats a destroyed cached object as absent. SetActive and IsQuitting are
// called on the type, without holding an instance.
class TestManager : public SingletonMB<TestManager> {
 public:
  void OnDestroySpecific() override { ++s_Destroyed; }
  // Static so that it can be read after the manager is destroyed. It also survives from test to
  // test, so it is reset before being counted.
  static inline int s_Destroyed = 0;
};

using SingletonMBTest = CoreFixture;

TEST_F(SingletonMBTest, LookupNeverCreates) {
  EXPECT_EQ(TestManager::Instance(), nullptr);
  EXPECT_EQ(platform::SceneManager::LiveObjectCount(), 0u) << "no object made by the lookup";
}

TEST_F(SingletonMBTest, SecondObjectIsReportedAndTheFirstUsed) {
  TestManager* first = platform::SceneManager::CreateObject("A")->AddComponent<TestManager>();
  platform::SceneManager::CreateObject("B")->AddComponent<TestManager>();
  // Starts after both objects exist, so the warning has to come from the lookup and not from
  // adding the second component.
  platform::LogCapture log;
  EXPECT_EQ(TestManager::Instance(), first);
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING,
                           "Il y a plusieurs managers du meme type sur la scène : coretest::"));
}

TEST_F(SingletonMBTest, DestroyedInstanceIsAbsentAndReplacedByTheNextOne) {
  TestManager* first = platform::SceneManager::CreateObject("A")->AddComponent<TestManager>();
  // This lookup fills the cache. Without it the null result further down would not show that a
  // stale cached object is noticed.
  ASSERT_EQ(TestManager::Instance(), first);
  TestManager::s_Destroyed = 0;
  platform::Destroy(first->gameObject());
  EXPECT_EQ(TestManager::s_Destroyed, 1) << "OnDestroySpecific runs when the object is destroyed";
  // No frame runs after Destroy, so callers may rely on a null result immediately.
  EXPECT_EQ(TestManager::Instance(), nullptr) << "a destroyed cached object counts as absent at once";

  TestManager* second = platform::SceneManager::CreateObject("B")->AddComponent<TestManager>();
  EXPECT_EQ(TestManager::Instance(), second);
}

TEST_F(SingletonMBTest, SetActiveSwitchesTheInstancesObject) {
  TestManager* manager = platform::SceneManager::CreateObject("A")->AddComponent<TestManager>();
  TestManager::SetActive(false);
  EXPECT_FALSE(manager->gameObject().activeSelf());
  // Must hold for SetActive(true) to work, since the type has to find its inactive object again to
  // switch it back on.
  EXPECT_EQ(TestManager::Instance(), manager) << "an inactive singleton is still found";
  TestManager::SetActive(true);
  EXPECT_TRUE(manager->gameObject().activeSelf());
}

TEST_F(SingletonMBTest, QuittingFlagIsSetForEveryTypeUsed) {
  EXPECT_FALSE(TestManager::IsQuitting());
  // No TestManager object exists in this test, so the flag belongs to the type and does not depend
  // on an instance.
  SingletonRegistry::MarkQuitting();
  EXPECT_TRUE(TestManager::IsQuitting());
}

}  // namespace
}  // namespace coretest
