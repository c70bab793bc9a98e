/// @file The shipped composer scenes compose bounded levels, and what they save loads back as a
/// pre-built level. DISABLED_WriteComposedLevels is the tool that writes the shipped ones:
///   build/rel/tests/test_level --gtest_filter=ComposedLevelTool.* --gtest_also_run_disabled_tests
#include "LevelFixture.h"

#include "level/composition/LevelComposition.h"
#include "level/terrain/Generator2D.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/TemplateJson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace leveltest {
namespace {

struct Scene {
  const char* path;
  const char* name;
  int seed;
};
constexpr Scene c_Scenes[] = {{"Composer/BasaltShaft", "ComposedBasaltShaft", 7}, {"Composer/SnowCanyon", "ComposedSnowCanyon", 3}};

class ComposedLevelTest : public LevelFixture {
 protected:
  LevelComposition* Compose(const Scene& scene) {
    auto authored = platform::Resources::LoadTemplate(scene.path);
    if (authored == nullptr) return nullptr;
    LevelComposition* composer = platform::Instantiate(*authored)->GetComponent<LevelComposition>();
    if (composer == nullptr) return nullptr;
    platform::Random::InitState(scene.seed);
    composer->Generate();
    return composer;
  }
};

// Each scene loads clean, lays out its sides, and its saved level loads back with its pieces.
TEST_F(ComposedLevelTest, ComposerScenesComposeAndSaveLoadableLevels) {
  for (const Scene& scene : c_Scenes) {
    SCOPED_TRACE(scene.path);
    platform::LogCapture log;
    LevelComposition* composer = Compose(scene);
    ASSERT_NE(composer, nullptr);
    EXPECT_FALSE(composer->m_Floors.empty());
    EXPECT_GE(composer->m_Walls.size(), 2u);
    for (const auto& wall : composer->m_Walls) EXPECT_FALSE(wall->m_SpriteShapeControllers.empty()) << "each piece has its shape";
    EXPECT_EQ(log.Count(platform::LogLevel::WARNING) + log.Count(platform::LogLevel::ERROR), 0);
    const std::string file = (std::filesystem::path(::testing::TempDir()) / (std::string(scene.name) + ".json")).string();
    ASSERT_TRUE(composer->SaveTemplate(file, scene.name));
    const std::size_t pieces = composer->m_Floors.size() + composer->m_Ceilings.size() + composer->m_Walls.size();
    platform::Destroy(composer->gameObject());
    platform::SceneManager::FlushDestroyed();

    std::ifstream in(file);
    nlohmann::json json = nlohmann::json::parse(in);
    json.erase("version");  // the asset store's key, not the tree's
    auto loaded = platform::TemplateJson::FromJson(json, file);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetComponent<LevelComposition>(), nullptr) << "the level holds pieces, not the composer";
    platform::SceneObject* copy = platform::Instantiate(*loaded);
    EXPECT_EQ(copy->GetComponentsInChildren<Generator2D>().size(), pieces);
  }
}

// The shipped composed levels are what the scenes compose today, and a level setup uses one.
TEST_F(ComposedLevelTest, ShippedComposedLevelsLoadAndASetupUsesOne) {
  for (const Scene& scene : c_Scenes) {
    platform::LogCapture log;
    auto level = platform::Resources::LoadTemplate(std::string("Levels/Prebuilt/") + scene.name);
    ASSERT_NE(level, nullptr) << scene.name;
    EXPECT_FALSE(platform::Instantiate(*level)->GetComponentsInChildren<Generator2D>().empty()) << scene.name;
    EXPECT_EQ(log.Count(platform::LogLevel::WARNING), 0) << scene.name;
  }
  auto setup = platform::Resources::Load<ProceduralLevel>("LevelSetups/Exotic/BasaltShaft");
  ASSERT_NE(setup, nullptr);
  ASSERT_FALSE(setup->m_ForcedLevelsPrefab.empty());
  EXPECT_EQ(setup->m_ForcedLevelsPrefab.front().m_Path, "Levels/Prebuilt/ComposedBasaltShaft");
}

TEST_F(ComposedLevelTest, DISABLED_WriteComposedLevels) {
  for (const Scene& scene : c_Scenes) {
    LevelComposition* composer = Compose(scene);
    ASSERT_NE(composer, nullptr);
    ASSERT_TRUE(composer->SaveTemplate(std::string("assets/Levels/Prebuilt/") + scene.name + ".json", scene.name));
  }
}

}  // namespace
}  // namespace leveltest
