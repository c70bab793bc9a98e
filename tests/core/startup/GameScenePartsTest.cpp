/// @file The game scene's hooks for the folders above the core: the camera they make and the
/// parts they add.
#include "core/support/CoreFixture.h"

#include "core/phases/FSMManager.h"
#include "core/startup/GameScenes.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace coretest {
namespace {

// Builds the game scene straight into the active scene and checks what the two GameScenes hooks
// add to it: scene parts and a camera maker. A test registers its hooks first, since Build only
// runs what is there when it is called, and then looks at the recorded text, the main camera or
// the log. The parts live in static state that outlasts a test, and here they capture a test's
// locals by reference, so TearDown forgets them before the base fixture takes the engine down.
class GameScenePartsTest : public CoreFixture {
 protected:
  void TearDown() override {
    GameScenes::ResetSceneParts();
    CoreFixture::TearDown();
  }

  static void Build() { GameScenes::BuildGameScene(platform::SceneManager::GetActiveScene()); }
};

TEST_F(GameScenePartsTest, PartsRunAfterTheCoreManagersInTheOrderAdded) {
  std::vector<std::string> seen;
  GameScenes::AddScenePart([&](platform::Scene&) {
    // The manager is looked up while the part runs, so the recorded text tells whether it existed
    // at that moment and not merely by the end of the build.
    seen.push_back(FSMManager::Instance() != nullptr ? "first, managers there" : "first, too early");
  });
  GameScenes::AddScenePart([&](platform::Scene&) { seen.push_back("second"); });
  Build();
  EXPECT_EQ(seen, (std::vector<std::string>{"first, managers there", "second"}));

  GameScenes::ResetSceneParts();
  seen.clear();
  Build();
  EXPECT_TRUE(seen.empty()) << "forgotten parts do not run again";
}

TEST_F(GameScenePartsTest, TheMadeCameraIsTheMainCameraUnlessItHasNoCamera) {
  GameScenes::SetCameraMaker([] {
    platform::SceneObject* object = platform::SceneManager::CreateObject("Following Camera");
    object->transform().SetPosition({0.0f, 3.0f, -25.0f});
    object->AddComponent<platform::Camera>();
    return object;
  });
  Build();
  RunFrames(1);
  ASSERT_NE(platform::Camera::main(), nullptr);
  EXPECT_EQ(platform::Camera::main()->gameObject().GetName(), "Following Camera");
  // The maker above sets a name, a position and a component but no tag, so the tag comes from the
  // build.
  EXPECT_EQ(platform::Camera::main()->gameObject().GetTag(), "MainCamera");
  // A count of one shows that the plain camera is not added beside the made one.
  EXPECT_EQ(platform::CountObjectsOfExactType<platform::Camera>(), 1);

  platform::Engine::ResetGlobals();
  // An object without a Camera sends the build down its fallback: it logs an error naming the
  // object and makes its own "Main Camera".
  GameScenes::SetCameraMaker([] { return platform::SceneManager::CreateObject("Not a camera"); });
  platform::LogCapture log;
  Build();
  RunFrames(1);
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "'Not a camera' has no camera component"));
  ASSERT_NE(platform::Camera::main(), nullptr);
  EXPECT_EQ(platform::Camera::main()->gameObject().GetName(), "Main Camera") << "the plain camera";
}

}  // namespace
}  // namespace coretest
