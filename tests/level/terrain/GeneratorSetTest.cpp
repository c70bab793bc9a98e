/// @file Generator sets: draws among the live templates only, one draw each, and lists that keep
/// their good entries when one path is bad.
#include "TerrainFixture.h"

#include "level/terrain/Generator2D_Block.h"
#include "level/terrain/GeneratorSet.h"
#include "platform/log/Log.h"
#include "platform/scene/TemplateJson.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace terraintest {
namespace {

// Builds generator sets by hand, or loads one from a temporary resource folder, and checks which
// template each Get call clones. A template counts as live when its reference resolves and the
// object carries a generator. The helper makes such templates, placed off the origin at (5, 5, 0)
// so that a clone which kept the template's position would be noticed. The tests share the global
// random generator, so they seed it before any check that depends on a draw.
std::shared_ptr<platform::SceneObject> GeneratorTemplateNamed(const std::string& name,
                                                               float rotation = 0.0f) {
  auto root = platform::SceneObject::CreateTemplate(name);
  root->AddComponent<Generator2D_Block>();
  root->transform().SetPosition({5, 5, 0});
  root->transform().SetRotationZ(rotation);
  return root;
}

class GeneratorSetTest : public TerrainFixture {};

TEST_F(GeneratorSetTest, DrawsOnlyAmongLiveTemplates) {
  GeneratorSet set;
  // The two dead entries come first, so the live ones sit at indexes 2 and 3. An index counted
  // among the live ones alone would be 0 or 1 and fail the check below.
  set.m_Platforms.emplace_back();                                                 // never loaded
  set.m_Platforms.emplace_back(platform::SceneObject::CreateTemplate("NoGenerator"));  // no generator
  set.m_Platforms.emplace_back(GeneratorTemplateNamed("Slab"));
  set.m_Platforms.emplace_back(GeneratorTemplateNamed("Ledge"));
  ASSERT_TRUE(set.HasPlatforms());
  std::set<std::string> made;
  for (int seed = 0; seed < 64; ++seed) {
    platform::Random::InitState(seed);
    platform::SceneObject* piece = set.GetPlatform();
    ASSERT_NE(piece, nullptr) << "seed " << seed;
    EXPECT_NE(piece->GetComponent<Generator2D>(), nullptr);
    made.insert(piece->GetName());
    EXPECT_TRUE(set.random == 2 || set.random == 3) << "the index in the list: " << set.random;
    // One draw, uniform over the live ones: the same draw picks the same one.
    platform::Random::InitState(seed);
    // Seeding again replays the draw made by GetPlatform. Range excludes its upper bound for ints,
    // so Range(0, 2) gives 0 or 1, and adding 2 turns that into the list index.
    EXPECT_EQ(set.random, 2 + platform::Random::Range(0, 2));
  }
  EXPECT_EQ(made, (std::set<std::string>{"Slab", "Ledge"}));
}

TEST_F(GeneratorSetTest, AListWithNothingLiveDrawsNothingAndGivesNull) {
  GeneratorSet set;
  set.m_Walls.emplace_back();
  set.m_Walls.emplace_back(platform::SceneObject::CreateTemplate("NoGenerator"));
  EXPECT_FALSE(set.HasWalls());
  EXPECT_FALSE(set.HasFloors()) << "an empty list";
  platform::Random::InitState(9);
  // Comparing the whole state catches even a draw whose result is thrown away.
  const platform::Random::State before = platform::Random::GetState();
  platform::LogCapture log;
  EXPECT_EQ(set.GetWall(), nullptr);
  EXPECT_EQ(set.GetFloor(), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "m_Walls holds no live generator"));
  EXPECT_EQ(platform::Random::GetState(), before) << "no draw when there is nothing to draw";
  EXPECT_EQ(set.random, -1);
}

TEST_F(GeneratorSetTest, ClonesStandAtTheOriginWithTheTemplatesRotation) {
  GeneratorSet set;
  set.m_Ceilings.emplace_back(GeneratorTemplateNamed("Roof", 30.0f));
  platform::SceneObject* piece = set.GetCeiling();
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->transform().position(), glm::vec3(0.0f));
  EXPECT_NEAR(piece->transform().rotationZ(), 30.0f, 1e-3f);
  EXPECT_FALSE(piece->IsTemplate());
}

TEST_F(GeneratorSetTest, ABadPathEmptiesItsEntryNotItsList) {
  platform::testing::TempDir root;
  std::filesystem::create_directories(root.Path() / "Pieces");
  auto slab = GeneratorTemplateNamed("Slab");
  nlohmann::json tree = platform::TemplateJson::ToJson(*slab);
  tree["version"] = 1;
  std::ofstream(root.Path() / "Pieces" / "Slab.json") << tree.dump();
  // Index 0 names a file that does not exist, index 1 the template written above, and index 2 is
  // null. The list must keep all three places, so the floor drawn reports index 1.
  std::ofstream(root.Path() / "Set.json") << R"({"type": "GeneratorSet", "version": 1,
      "m_Floors": ["Pieces/Missing", "Pieces/Slab", null]})";
  const std::filesystem::path previousRoot = platform::Resources::Root();
  platform::Resources::SetRoot(root.Path());
  // A failed ASSERT returns from the test early, so a destructor puts the old root back. It is
  // declared after the temporary folder and therefore runs first, while that folder still exists.
  struct RestoreRoot {
    std::filesystem::path path;
    ~RestoreRoot() { platform::Resources::SetRoot(path); }
  } restore{previousRoot};
  platform::LogCapture log;
  const auto set = platform::Resources::Load<GeneratorSet>("Set");
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->m_Floors.size(), 3u);
  EXPECT_FALSE(set->m_Floors[0]);
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "m_Floors[0]"));
  EXPECT_TRUE(set->HasFloors());
  platform::SceneObject* floor = set->GetFloor();
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->GetName(), "Slab");
  EXPECT_EQ(set->random, 1);
}

}  // namespace
}  // namespace terraintest
