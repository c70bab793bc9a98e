/// @file Image geometry: simple, aspect-fitted, sliced and filled (linear and radial) pictures.
#include "UIFixture.h"

#include "platform/render/texture/TextureLibrary.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/draw/UIMesh.h"

#include <cmath>

namespace platform::ui::testing {
namespace {

class ImageTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    m_Textures.CreateBuiltIns();
    // 40 x 20 with 9-slice insets 4 left, 2 bottom, 6 right, 8 top.
    m_Textures.Add("panel", platform::Image(40, 20, {255, 255, 255, 255}), {},
                   glm::ivec4(4, 2, 6, 8));
    UIResources::SetTextures(&m_Textures);
    Canvas* canvas = MakeCanvas("Canvas");
    m_Image = MakeElement(*canvas, "Image", {0, 0}, {0, 0}, {0, 0}, {100, 50})
                  ->gameObject()
                  .AddComponent<Image>();
  }
  void TearDown() override {
    UIResources::Reset();
    UIFixture::TearDown();
  }

  // Rebuilds the mesh from the image's current settings and returns its first piece. The reference
  // points into m_Mesh and holds only until the next Build.
  const UIMeshPiece& Build() {
    m_Mesh.Clear();
    m_Image->Populate(m_Mesh, {});
    // Stands in when no piece is produced, as with a fill amount of 0, so callers can still
    // measure an area of 0.
    static const UIMeshPiece s_Empty;
    return m_Mesh.Pieces().empty() ? s_Empty : m_Mesh.Pieces().front();
  }

  /// Area covered by a piece's triangles.
  static float Area(const UIMeshPiece& piece) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < piece.indices.size(); i += 3) {
      const glm::vec3 a = piece.vertices[piece.indices[i]].position;
      const glm::vec3 b = piece.vertices[piece.indices[i + 1]].position;
      const glm::vec3 c = piece.vertices[piece.indices[i + 2]].position;
      // Half the cross product of two sides. The absolute value makes the winding order
      // irrelevant, but overlapping triangles would count twice.
      area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return area;
  }

  /// The distinct x (or y) coordinates of a piece, sorted.
  static std::vector<float> Edges(const UIMeshPiece& piece, int axis) {
    std::vector<float> edges;
    for (const Vertex& v : piece.vertices) edges.push_back(v.position[axis]);
    // Sorting has to come first because unique removes only neighbouring duplicates. The
    // comparison is exact, so shared edges must have identical coordinates.
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
  }

  // Uses the device of the base fixture, which is constructed before this member.
  TextureLibrary m_Textures{m_Device};
  Image* m_Image = nullptr;
  UIMesh m_Mesh;
};

TEST_F(ImageTest, SimpleFillsTheRectOrFitsThePicture) {
  m_Image->m_Sprite = "panel";
  EXPECT_EQ(Area(Build()), 5000.0f);
  m_Image->m_PreserveAspect = true;  // 2:1 picture in a 2:1 box: unchanged
  EXPECT_EQ(Area(Build()), 5000.0f);
  // The 2:1 picture is limited by the width and becomes 100 x 50. The 50 units left over are split
  // evenly, so it runs from 25 to 75.
  m_Image->rectTransform()->m_SizeDelta = {100, 100};
  EXPECT_EQ(Edges(Build(), 1), (std::vector<float>{25, 75}))
      << "a 100 x 50 band centred in the square";
}

TEST_F(ImageTest, SlicedKeepsCornersAndStretchesTheMiddle) {
  m_Image->m_Sprite = "panel";
  m_Image->m_Type = Image::Type::SLICED;
  // Safe to keep for the next three checks, since Edges only reads the piece and does not rebuild
  // it.
  const UIMeshPiece& piece = Build();
  EXPECT_EQ(piece.indices.size(), 9u * 6u);
  // The left corner ends at 4 and the right one starts at 100 - 6 = 94. Vertically the insets give
  // 2 and 50 - 8 = 42.
  EXPECT_EQ(Edges(piece, 0), (std::vector<float>{0, 4, 94, 100}));
  EXPECT_EQ(Edges(piece, 1), (std::vector<float>{0, 2, 42, 50}));
  m_Image->m_PixelsPerUnitMultiplier = 2.0f;
  // A multiplier of 2 halves the insets to 2 and 3, so the right corner starts at 97.
  EXPECT_EQ(Edges(Build(), 0), (std::vector<float>{0, 2, 97, 100})) << "corners at half size";
  m_Image->m_PixelsPerUnitMultiplier = 1.0f;
  // The corners want 4 + 6 = 10 units and get 5, so both are halved to 2 and 3. They meet at x =
  // 2, and the middle column has no width.
  m_Image->rectTransform()->m_SizeDelta = {5, 50};  // narrower than both corners (10)
  EXPECT_EQ(Edges(Build(), 0), (std::vector<float>{0, 2, 5})) << "corners shrink evenly and meet";
}

struct FillCase {
  Image::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float area;  // of the 100 x 50 rectangle's 5000
};

TEST_F(ImageTest, FilledShowsTheFractionAsked) {
  // By symmetry about the centre, a quarter or half turn starting from the middle of an edge
  // covers that same share of the rectangle. Amounts outside 0 to 1 are clamped, so 1.7 fills
  // everything and -1 nothing.
  const std::vector<FillCase> cases = {
      {Image::FillMethod::HORIZONTAL, 0, true, 0.3f, 1500},
      {Image::FillMethod::HORIZONTAL, 1, true, 0.3f, 1500},
      {Image::FillMethod::VERTICAL, 0, true, 0.5f, 2500},
      {Image::FillMethod::VERTICAL, 1, true, 1.0f, 5000},
      {Image::FillMethod::RADIAL_360, 0, true, 0.25f, 1250},
      {Image::FillMethod::RADIAL_360, 2, false, 0.5f, 2500},
      {Image::FillMethod::RADIAL_360, 1, true, 1.0f, 5000},
      {Image::FillMethod::RADIAL_360, 3, true, 0.0f, 0},
      {Image::FillMethod::HORIZONTAL, 0, true, 1.7f, 5000},
      {Image::FillMethod::HORIZONTAL, 0, true, -1.0f, 0},
  };
  // No sprite is set: the fill works on the plain rectangle.
  m_Image->m_Type = Image::Type::FILLED;
  for (const FillCase& c : cases) {
    m_Image->m_FillMethod = c.method;
    m_Image->m_FillOrigin = c.origin;
    m_Image->m_FillClockwise = c.clockwise;
    m_Image->m_FillAmount = c.amount;
    EXPECT_NEAR(Area(Build()), c.area, 0.5f) << "method " << static_cast<int>(c.method)
                                             << " origin " << c.origin << " amount " << c.amount;
  }
}

TEST_F(ImageTest, FillsStartAtTheirOrigin) {
  m_Image->m_Type = Image::Type::FILLED;
  m_Image->m_FillAmount = 0.3f;
  // Thirty percent of 100 units measured from the right edge leaves x = 70 to 100.
  m_Image->m_FillOrigin = 1;  // from the right
  EXPECT_EQ(Edges(Build(), 0), (std::vector<float>{70, 100}));
  // A quarter clockwise from the bottom covers the bottom-left quarter of the turn.
  m_Image->m_FillMethod = Image::FillMethod::RADIAL_360;
  // Origin 0 is the bottom for radial fills. Turning clockwise from there sweeps towards the left,
  // so the shape ends at the centre line, x = 50.
  m_Image->m_FillOrigin = 0;
  m_Image->m_FillAmount = 0.25f;
  const std::vector<float> xs = Edges(Build(), 0);
  EXPECT_EQ(xs.front(), 0.0f);
  EXPECT_EQ(xs.back(), 50.0f) << "nothing right of the centre";
}

TEST_F(ImageTest, NativeSizeIsThePicturesPixels) {
  m_Image->m_Sprite = "panel";
  // Replaces the 100 x 50 size from SetUp with the 40 x 20 pixels of "panel".
  m_Image->SetNativeSize();
  EXPECT_EQ(m_Image->rectTransform()->canvasRect().size, glm::vec2(40, 20));
}

}  // namespace
}  // namespace platform::ui::testing
