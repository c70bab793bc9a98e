/*
 * Registers two small scenes and checks how SceneManager switches between them. LoadScene records
 * a request, and the switch happens when the frame ends, so the tests call RunFrame after it. The
 * probes' trace and the two scene signals show the order: unloading is signalled, the old objects
 * are destroyed, the new scene's builder runs, and loading is signalled.
 */
#include "SceneFixture.h"
#include "platform/scene/ObjectFinder.h"

namespace platform::testing {
namespace {

class SceneManagerTest : public SceneFixture {
 protected:
  // The base SetUp has to run first. It resets SceneManager, which also forgets registered scenes,
  // so registering earlier would be undone. Starting from an empty list is what gives Menu index 0
  // and Level index 1.
  void SetUp() override {
    SceneFixture::SetUp();
    m_Menu = SceneManager::RegisterScene("Menu",
                                         [](Scene&) { AddProbe(*CreateObject("menu"), "menu"); });
    m_Level = SceneManager::RegisterScene(
        "Level", [](Scene&) { AddProbe(*CreateObject("level"), "level"); });
  }
  int m_Menu = -1;
  int m_Level = -1;
};

TEST_F(SceneManagerTest, BuildIndicesFollowRegistration) {
  EXPECT_EQ(m_Menu, 0);
  EXPECT_EQ(m_Level, 1);
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
}

TEST_F(SceneManagerTest, LoadingReplacesTheSceneAtTheEndOfTheFrame) {
  SceneManager::LoadScene("Menu");
  EXPECT_TRUE(SceneManager::IsLoadPending());
  EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Untitled")
      << "nothing happens before the frame ends";
  RunFrame();
  Scene& menu = SceneManager::GetActiveScene();
  EXPECT_EQ(menu.GetName(), "Menu");
  EXPECT_EQ(menu.buildIndex(), 0);
  ASSERT_EQ(menu.rootCount(), 1u);
  // Held as a Ref, not a plain pointer, so it can still be asked after the object has been
  // destroyed and freed.
  const Ref<SceneObject> menuObject = menu.GetRootObjects()[0];

  SceneObject* keeper = CreateObject("keeper");
  SceneObject* keeperChild = keeper->CreateChild("child");
  AddProbe(*keeperChild, "keeper");
  SceneManager::DontDestroyOnLoad(*keeperChild);  // the root moves, with its children
  EXPECT_EQ(keeper->GetScene(), &SceneManager::GetPersistentScene());
  // Drops the lines of the menu's first frame, so the later comparison covers the second load
  // alone.
  TakeTrace();

  SceneManager::LoadScene(m_Level);
  RunFrame();
  EXPECT_FALSE(menuObject) << "the old scene's objects are destroyed";
  EXPECT_FALSE(menu.IsLoaded());
  EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Level");
  EXPECT_TRUE(Ref<SceneObject>(keeper)) << "objects that outlive loads survive";
  EXPECT_EQ(SceneManager::LiveObjectCount(), 3u) << "keeper, its child, the level object";
  Lines trace = TakeTrace();
  // Drops the per-frame hooks, since the menu and the keeper still run theirs before the switch.
  // Matching "Update" also removes FixedUpdate and LateUpdate.
  std::erase_if(trace, [](const std::string& line) {
    return line.find("Update") != std::string::npos || line.find("Start") != std::string::npos;
  });
  EXPECT_EQ(trace, (Lines{"menu.OnDisable", "menu.OnDestroy", "level.Awake", "level.OnEnable"}))
      << "old objects are destroyed before the builder runs";
}

TEST_F(SceneManagerTest, UnloadingAndLoadingAreSignalled) {
  Lines seen;
  SignalToken unloading = SceneManager::SceneUnloading().Subscribe([&seen](Scene& scene) {
    seen.push_back("unloading " + scene.GetName() + " with " + std::to_string(scene.rootCount()));
  });
  SignalToken loaded = SceneManager::SceneLoaded().Subscribe(
      [&seen](Scene& scene) { seen.push_back("loaded " + scene.GetName()); });
  SceneManager::LoadScene(m_Menu);
  RunFrame();
  SceneManager::LoadScene(m_Level);
  RunFrame();
  // The menu still has its one root when unloading is signalled, so listeners run before the old
  // objects are gone. The initial scene is announced too, with 0 roots.
  EXPECT_EQ(seen, (Lines{"unloading Untitled with 0", "loaded Menu", "unloading Menu with 1",
                         "loaded Level"}));
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedAndIgnored) {
  LogCapture log;
  SceneManager::LoadScene("Nowhere");
  // The index overload needs its own check: 7 is past the two registered scenes and must log the
  // second error.
  SceneManager::LoadScene(7);
  EXPECT_FALSE(SceneManager::IsLoadPending());
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "Nowhere"));
  EXPECT_EQ(log.Count(LogLevel::ERROR), 2);
}

TEST_F(SceneManagerTest, ResetDestroysEvenPersistentObjects) {
  SceneObject* keeper = CreateObject("keeper");
  AddProbe(*keeper, "keeper");
  SceneManager::DontDestroyOnLoad(*keeper);
  const Ref<SceneObject> ref = keeper;
  // Clears the lines from adding the probe, so what follows comes from Reset alone.
  TakeTrace();
  SceneManager::Reset();
  EXPECT_FALSE(ref);
  EXPECT_EQ(TakeTrace(), (Lines{"keeper.OnDisable", "keeper.OnDestroy"}));
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 0);
  EXPECT_EQ(FindObjectOfType<Probe>(true), nullptr);
}

}  // namespace
}  // namespace platform::testing
