/*
 * Checks layer names, the masks built from them, and the matrix that says which layers collide.
 * Names live in a table shared by the whole program, and both GetMask and
 * CollisionMatrix::FromJson look layers up there, so the fixture fills layers 8 to 10 before each
 * test and resets the table afterwards. Bad input is expected to be logged and left out while the
 * rest still counts.
 */
#include "platform/physics/layers/CollisionMatrix.h"
#include "platform/physics/layers/LayerMask.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace platform {
namespace {

class LayerMaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LayerMask::ResetLayerNames();
    LayerMask::SetLayerName(8, "Node");
    LayerMask::SetLayerName(9, "Link");
    LayerMask::SetLayerName(10, "Crowd");
  }
  void TearDown() override { LayerMask::ResetLayerNames(); }
};

TEST_F(LayerMaskTest, NamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Node"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("node"), -1) << "names are case-sensitive";
  // Layer 3 has an empty name, as checked below, so a plain comparison of names would wrongly find
  // a layer here.
  EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by the empty name";
  EXPECT_EQ(LayerMask::LayerToName(9), "Link");
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");

  EXPECT_EQ(LayerMask::GetMask("Node", "Crowd").value(), (1u << 8) | (1u << 10));
  EXPECT_TRUE(LayerMask::GetMask("Link").Contains(9));
  EXPECT_FALSE(LayerMask::GetMask("Link").Contains(8));
  // Layer 31 is the top bit of the 32-bit mask. Indices outside 0 to 31 must give an empty mask,
  // since shifting by them is undefined in C++.
  EXPECT_EQ(LayerMask::Of(31).value(), 0x80000000u);
  EXPECT_EQ(LayerMask::Of(32), LayerMask::Nothing()) << "no layer 32";
  EXPECT_EQ(LayerMask::Of(-1), LayerMask::Nothing());
  EXPECT_FALSE(c_DefaultRaycastLayers.Contains(c_IgnoreRaycastLayer));
  EXPECT_TRUE(c_DefaultRaycastLayers.Contains(8));
}

TEST_F(LayerMaskTest, BadNamesAreLoggedAndLeftOut) {
  LogCapture log;
  EXPECT_EQ(LayerMask::GetMask("Node", "Nope"), LayerMask::Of(8));
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "'Nope'"));

  // Layer 8 already has this name. The call is refused with an error, because a name must lead to
  // one layer.
  LayerMask::SetLayerName(11, "Node");
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "already names layer 8"));
  EXPECT_EQ(LayerMask::NameToLayer("Node"), 8) << "a duplicate name must not move the layer";
  LayerMask::SetLayerName(40, "Far");
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "layer 40 does not exist"));
}

TEST_F(LayerMaskTest, CollisionMatrixIsSymmetricAndStartsAllColliding) {
  CollisionMatrix matrix;
  EXPECT_TRUE(matrix.Collides(0, 31));
  matrix.SetCollides(8, 10, false);
  EXPECT_FALSE(matrix.Collides(8, 10));
  EXPECT_FALSE(matrix.Collides(10, 8)) << "the matrix is symmetric";
  EXPECT_FALSE(matrix.CollisionMask(8).Contains(10));
  EXPECT_TRUE(matrix.CollisionMask(8).Contains(8));
  matrix.SetCollides(10, 8, true);
  EXPECT_TRUE(matrix.Collides(8, 10));
  // An index outside the range collides with nothing, although a new matrix lets real layers
  // collide.
  EXPECT_FALSE(matrix.Collides(-1, 0));
}

// One settings text, the layer pairs it must block, and the error it must log. Where the shape is
// wrong the blocked list is empty, so the matrix stays as it started.
struct MatrixJsonCase {
  std::string name;
  std::string json;
  std::vector<std::pair<int, int>> blocked;
  std::string error;  // fragment of the expected error line; empty: no error
};

TEST_F(LayerMaskTest, CollisionMatrixFromJson) {
  const std::vector<MatrixJsonCase> cases = {
      {"no ignore list", R"({})", {}, ""},
      {"two pairs", R"({"ignore": [["Node", "Crowd"], ["Link", "Link"]]})", {{8, 10}, {9, 9}}, ""},
      {"unknown name skips only its entry",
       R"({"ignore": [["Node", "Ghost"], ["Link", "Crowd"]]})",
       {{9, 10}},
       "settings.json: ignore[0] names unknown layer 'Ghost'"},
      {"entry of three", R"({"ignore": [["Node", "Link", "Crowd"]]})", {}, "ignore[0] must hold"},
      {"number instead of a name", R"({"ignore": [["Node", 3]]})", {}, "ignore[0] must hold"},
      {"ignore not a list", R"({"ignore": "Node"})", {}, "'ignore' must be a list"},
      {"not an object", R"([1, 2])", {}, "must be an object"},
  };
  for (const MatrixJsonCase& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    const CollisionMatrix matrix =
        CollisionMatrix::FromJson(nlohmann::json::parse(c.json), "settings.json");
    int blockedCount = 0;
    // Starting b at a visits each unordered pair once, including a layer with itself. The pairs
    // (8, 10) and (9, 9) thus count as 2, where a full walk over the symmetric matrix would count
    // 3.
    for (int a = 0; a < 32; ++a) {
      for (int b = a; b < 32; ++b) blockedCount += matrix.Collides(a, b) ? 0 : 1;
    }
    EXPECT_EQ(blockedCount, static_cast<int>(c.blocked.size())) << "only the listed pairs blocked";
    // Together with the count above, this shows that the listed pairs are blocked and no others
    // are.
    for (auto [a, b] : c.blocked) EXPECT_FALSE(matrix.Collides(a, b)) << a << " vs " << b;
    if (c.error.empty()) {
      EXPECT_EQ(log.Count(LogLevel::ERROR), 0);
    } else {
      EXPECT_TRUE(log.Contains(LogLevel::ERROR, c.error)) << "expected error: " << c.error;
    }
  }
}

TEST_F(LayerMaskTest, CollisionMatrixJsonRoundTrips) {
  CollisionMatrix matrix;
  matrix.SetCollides(8, 10, false);
  // A layer blocked against itself sits on the diagonal, which a writer that lists only pairs of
  // different layers would lose.
  matrix.SetCollides(9, 9, false);
  EXPECT_EQ(CollisionMatrix::FromJson(matrix.ToJson(), "round trip"), matrix);
}

}  // namespace
}  // namespace platform
