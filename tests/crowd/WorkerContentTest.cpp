/// @file The shipped workers: their templates, their skins and the pictures drawn for them.
#include "support/EngineFixture.h"

#include "core/config/TemplateAsset.h"
#include "core/shop/SkinWorkerItemConfig.h"
#include "crowd/goals/Goal.h"
#include "crowd/workers/CrowdCharacter.h"
#include "crowd/workers/WorkerLooks.h"
#include "packages/shop/Label.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace crowdtest {
namespace {

// Checks that the shipped worker templates, skins and goal load cleanly and agree with the look
// and palette tables of WorkerLooks, then examines the drawn pictures pixel by pixel. A worker's
// m_Index ties the content together: the same number picks its look in c_Looks and its entry in a
// skin's sprite list. The content tests share a fixture that puts the project's layer names in
// force before anything is loaded, because the mask checks look layers up by name. The picture
// test needs neither engine nor resources and runs without the fixture.
constexpr const char* c_Templates[] = {"Crowd/WorkerTeal", "Crowd/WorkerRose", "Crowd/WorkerOchre", "Crowd/WorkerLilac"};
constexpr const char* c_Skins[] = {"Crowd/Skins/Crew", "Crowd/Skins/NightShift", "Crowd/Skins/Mint"};

class WorkerContentTest : public platform::testing::EngineFixture {
 protected:
  // The templates name their layers: the project's names are in force, as in the game.
  void SetUp() override {
    EngineFixture::SetUp();
    platform::LayerMask::ResetLayerNames();
    m_World = std::make_unique<platform::Physics2D>();
    // A fatal failure in SetUp keeps the test body from running, so masks are not checked against
    // layer names that were never applied.
    ASSERT_TRUE(m_World->ApplyProjectSettings());
  }

  void TearDown() override {
    m_World.reset();
    platform::LayerMask::ResetLayerNames();
    platform::Resources::Clear();
    EngineFixture::TearDown();
  }

  std::unique_ptr<platform::Physics2D> m_World;

  static bool IsPicture(const std::string& name) {
    // Held in one local vector, because begin and end must come from the same container.
    const std::vector<std::string> names = WorkerLooks::PictureNames();
    return std::find(names.begin(), names.end(), name) != names.end();
  }
};

TEST_F(WorkerContentTest, EveryTemplateIsAWorkerWearingTheCrewPictureOfItsOwnPlace) {
  // Opened before the first load, so that the count at the end covers warnings raised while
  // loading.
  platform::LogCapture log;
  std::set<int> places;
  for (const char* path : c_Templates) {
    SCOPED_TRACE(path);
    const TemplateAsset asset = TemplateAsset::Load(path);
    ASSERT_TRUE(asset);
    const auto* worker = asset.m_Object->GetComponent<CrowdCharacter>();
    ASSERT_NE(worker, nullptr);
    // The insertion reports false for a place already seen, so two templates that share an index
    // fail at the second one.
    EXPECT_TRUE(places.insert(worker->m_Index).second) << "each template has its own place in the skins";
    // Both bounds are fatal because the index is used for the picture name below. The sign comes
    // first: cast to size_t, -1 would turn into a huge number.
    ASSERT_GE(worker->m_Index, 0);
    ASSERT_LT(static_cast<std::size_t>(worker->m_Index), WorkerLooks::c_Looks.size());
    const platform::SpriteRenderer* sprite = worker->m_Renderer.Get();
    ASSERT_NE(sprite, nullptr) << "its look is a picture";
    EXPECT_EQ(sprite->m_Sprite, WorkerLooks::PictureName(static_cast<std::size_t>(worker->m_Index), 0));
    EXPECT_GT(worker->m_WanderSqrMagnitude, 0.0f);
    EXPECT_GT(worker->m_NodeDetectionRange, 0.0f);
    EXPECT_GT(worker->m_MovingSpeed, 0.0f);
    // The node layer belongs in the node mask only; in the ground mask as well, a node would also
    // be detected as terrain.
    EXPECT_TRUE(worker->m_NodeDetection.Contains(platform::LayerMask::NameToLayer("Node")));
    EXPECT_TRUE(worker->m_GroundDetection.Contains(0)) << "the terrain's layer";
    EXPECT_FALSE(worker->m_GroundDetection.Contains(platform::LayerMask::NameToLayer("Node")));
    ASSERT_GT(asset.m_Object->transform().childCount(), 0u) << "the visual child comes first";
    // Compared by address: the first child must be the very object that carries the renderer, not
    // merely one like it.
    EXPECT_EQ(&asset.m_Object->transform().GetChild(0)->gameObject(), &sprite->gameObject());
  }
  EXPECT_EQ(log.Count(platform::LogLevel::WARNING) + log.Count(platform::LogLevel::ERROR), 0);
}

TEST_F(WorkerContentTest, EverySkinGivesEachPlaceThatPlacesLookInItsOwnPalette) {
  platform::LogCapture log;
  std::set<std::string> palettes;
  for (const char* path : c_Skins) {
    SCOPED_TRACE(path);
    const auto skin = platform::Resources::Load<SkinWorkerItemConfig>(path);
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(skin->HasTag(Korvan::Shop::Label::Worker));
    // Fatal, since the loop below uses the same index for the skin's sprites and for c_Looks.
    ASSERT_EQ(skin->workerSprites.size(), WorkerLooks::c_Looks.size());
    for (std::size_t place = 0; place < skin->workerSprites.size(); ++place) {
      const std::string& picture = skin->workerSprites[place];
      EXPECT_TRUE(IsPicture(picture)) << picture;
      // The look is searched with its dashes, as in "worker-hardhat-crew", so a look whose name is
      // only part of another's does not match.
      EXPECT_NE(picture.find("-" + std::string(WorkerLooks::c_Looks[place]) + "-"), std::string::npos)
          << picture << " at place " << place;
      // Keeps what follows the last dash: "worker-hardhat-crew" gives "crew". Without a dash, npos
      // + 1 wraps to 0 and the whole name goes in, which throws the count below off.
      palettes.insert(picture.substr(picture.rfind('-') + 1));
    }
  }
  // The set keeps one entry per palette however many places wear it, so the sizes agree only if
  // the skins together use as many palettes as there are.
  EXPECT_EQ(palettes.size(), WorkerLooks::c_Palettes.size()) << "every palette is sold";
  EXPECT_EQ(log.Count(platform::LogLevel::WARNING) + log.Count(platform::LogLevel::ERROR), 0);
}

TEST_F(WorkerContentTest, EveryGoalHasASpotForTheWorkersToStandOn) {
  platform::RegisterPhysicsTypes();
  const TemplateAsset asset = TemplateAsset::Load("Levels/Goal");
  ASSERT_TRUE(asset);
  const Goal* goal = asset.m_Object->GetComponentInChildren<Goal>(true);
  ASSERT_NE(goal, nullptr);
  ASSERT_FALSE(goal->m_FinalPositions.empty());
  // A list of the right length is not enough: each reference must also resolve to an object.
  for (const platform::Ref<platform::SceneObject>& spot : goal->m_FinalPositions) EXPECT_TRUE(spot);
}

TEST(WorkerLooksTest, EveryPictureStandsOnTheBottomEdgeFacesRightAndEveryLookDiffers) {
  constexpr int c_Size = WorkerLooks::c_Size;
  auto opaque = [](const platform::Rgba8& p) { return p[3] > 128; };
  for (std::size_t palette = 0; palette < WorkerLooks::c_Palettes.size(); ++palette) {
    std::vector<platform::Image> looks;
    for (std::size_t look = 0; look < WorkerLooks::c_Looks.size(); ++look) {
      SCOPED_TRACE(WorkerLooks::PictureName(look, palette));
      const platform::Image image = WorkerLooks::Draw(look, palette);
      ASSERT_EQ(image.Width(), c_Size);
      // Rows count downwards, so the lowest pixel has the largest y. A picture without opaque
      // pixels leaves -1 here and fails the feet check.
      int lowest = -1;
      int highest = c_Size;
      double eyeX = 0.0;
      int eyes = 0;
      for (int y = 0; y < c_Size; ++y) {
        for (int x = 0; x < c_Size; ++x) {
          const platform::Rgba8 p = image.At(x, y);
          if (!opaque(p)) continue;
          lowest = std::max(lowest, y);
          highest = std::min(highest, y);
          EXPECT_TRUE(x > 0 && x < c_Size - 1) << "nothing cut at the sides";
          // Nearly black opaque pixels are taken for the eyes; their mean x tells which way the
          // worker faces.
          if (p[0] < 0x30 && p[1] < 0x30 && p[2] < 0x38) {
            eyeX += x;
            ++eyes;
          }
        }
      }
      EXPECT_GE(lowest, c_Size - 8) << "its feet are on the bottom edge";
      EXPECT_GT(highest, 0) << "nothing cut at the top";
      // Fatal, because the mean below divides by this count.
      ASSERT_GT(eyes, 0);
      EXPECT_GT(eyeX / eyes, c_Size * 0.5) << "it looks to the right";
      looks.push_back(image);
    }
    // Takes each pair once. Both pictures share a palette, so a mere change of colours cannot
    // account for the difference; more than a tenth of all pixels must differ.
    for (std::size_t a = 0; a < looks.size(); ++a) {
      for (std::size_t b = a + 1; b < looks.size(); ++b) {
        int differing = 0;
        for (int y = 0; y < c_Size; ++y) {
          for (int x = 0; x < c_Size; ++x) differing += looks[a].At(x, y) != looks[b].At(x, y) ? 1 : 0;
        }
        EXPECT_GT(differing, c_Size * c_Size / 10) << WorkerLooks::c_Looks[a] << " and " << WorkerLooks::c_Looks[b];
      }
    }
  }
}

}  // namespace
}  // namespace crowdtest
