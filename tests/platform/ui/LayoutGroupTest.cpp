/// @file Layout groups: columns, rows and grids with padding, spacing, alignment and sizing;
/// fitters.
#include "UIFixture.h"

#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LinearLayoutGroup.h"
#include "platform/ui/layout/UILayout.h"
#include "platform/ui/text/Label.h"

namespace platform::ui::testing {
namespace {

// Places children in a 300 x 400 group and checks where they land. Each test adds a group
// component to the shared m_Group, fills it through AddChild, and then calls UILayout::Run, which
// must come after the fields are set and before the rectangles are read. Placed turns the
// resulting canvas rectangles into top-left coordinates with y down, so expected values read in
// the order the children are stacked. Several tests change a field or add a child and run the
// layout again, which checks that a pass starts from the current state.
class LayoutGroupTest : public UIFixture {
 protected:
  // Only the canvas and an empty group are made here. The layout component is left to each test,
  // as the kind of group is what differs.
  void SetUp() override {
    UIFixture::SetUp();
    m_Canvas = MakeCanvas("Canvas");
    // A 300 x 400 group with its bottom-left at (100, 100): its top edge is at y 500.
    m_Group = MakeElement(*m_Canvas, "Group", {0, 0}, {0, 0}, {100, 100}, {300, 400});
  }

  // The child is anchored at the group's centre, so until something places it, it sits around
  // canvas (250, 300), far from the top-left start of a column. A child that the layout skipped
  // therefore shows up at once.
  RectTransform* AddChild(const std::string& name, glm::vec2 size) {
    return MakeElement(*m_Group, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  }

  /// Rectangles relative to the group's top-left corner, y down: (x, y, w, h).
  glm::vec4 Placed(const RectTransform& child) const {
    // A 100 x 50 child with its canvas bottom-left at (110, 445) has its top at 495 and becomes
    // (10, 5, 100, 50). The constants 100 and 500 are the group's left and top edges, so the
    // result holds only while those stay put; a test that resizes the group has to read canvasRect
    // itself.
    const UIRect r = child.canvasRect();
    return {r.position.x - 100.0f, 500.0f - r.max().y, r.size.x, r.size.y};
  }

  Canvas* m_Canvas = nullptr;
  RectTransform* m_Group = nullptr;
};

// Puts a result of Placed into failure messages, in its order of x, y, width and height.
std::string Show(glm::vec4 v) {
  return fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w);
}

// The column runs A from 5 to 55, then B at 55 + 8 = 63 to 93, then C at 93 + 8 = 101. Forced
// expansion is off in both directions, so the unused height is not shared out and the children
// keep their sizes.
TEST_F(LayoutGroupTest, VerticalStacksChildrenWithPaddingAndSpacing) {
  auto* group = m_Group->gameObject().AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom: the first value shifts the children in x and the third
  // in y.
  group->m_Padding = {10, 20, 5, 0};
  group->m_Spacing = 8;
  group->m_ChildForceExpandWidth = false;
  group->m_ChildForceExpandHeight = false;
  RectTransform* a = AddChild("A", {100, 50});
  RectTransform* b = AddChild("B", {60, 30});
  RectTransform* hidden = AddChild("Hidden", {60, 30});
  // The hidden child stands between B and C on purpose. If it took room, C would start at 101 + 30
  // + 8 = 139; an extra spacing alone would already show as 109.
  hidden->gameObject().SetActive(false);
  RectTransform* c = AddChild("C", {80, 40});
  UILayout::Run();
  EXPECT_EQ(Placed(*a), glm::vec4(10, 5, 100, 50)) << Show(Placed(*a));
  EXPECT_EQ(Placed(*b), glm::vec4(10, 63, 60, 30)) << Show(Placed(*b));
  EXPECT_EQ(Placed(*c), glm::vec4(10, 101, 80, 40))
      << "inactive children take no room: " << Show(Placed(*c));
}

// One alignment of the whole block of children, with the corner its first child should get in the
// coordinates of Placed.
struct GroupAlignCase {
  TextAnchor alignment;
  glm::vec2 firstTopLeft;
};

// The block leaves 300 - 100 = 200 across and 400 - 110 = 290 down. Alignment decides how much of
// that goes before the first child: none, all, or half, which gives 100 and 145 for the middle.
TEST_F(LayoutGroupTest, ChildAlignmentPlacesTheBlock) {
  // Two 100 x 50 children in a column with 10 spacing: a 100 x 110 block in 300 x 400.
  const std::vector<GroupAlignCase> cases = {
      {TextAnchor::UPPER_LEFT, {0, 0}},
      {TextAnchor::UPPER_RIGHT, {200, 0}},
      {TextAnchor::MIDDLE_CENTER, {100, 145}},
      {TextAnchor::LOWER_CENTER, {100, 290}},
  };
  auto* group = m_Group->gameObject().AddComponent<VerticalLayoutGroup>();
  group->m_Spacing = 10;
  group->m_ChildForceExpandWidth = false;
  group->m_ChildForceExpandHeight = false;
  RectTransform* first = AddChild("First", {100, 50});
  AddChild("Second", {100, 50});
  // The same group and children serve every case, so each run has to move children that the
  // previous run already placed.
  for (const GroupAlignCase& c : cases) {
    group->m_ChildAlignment = c.alignment;
    UILayout::Run();
    EXPECT_EQ(glm::vec2(Placed(*first)), c.firstTopLeft)
        << "alignment " << static_cast<int>(c.alignment) << ": " << Show(Placed(*first));
  }
}

// Widths are dealt out in two steps: each child first gets its preferred width, and what is left
// is divided by flexible weight. Wide ends at about 126.67 and Narrow at 73.33, starting at
// 226.67, so the row ends exactly at 300. Controlled and force-expanded height gives the children
// the full 400.
TEST_F(LayoutGroupTest, HorizontalControlsSizesAndSharesTheRest) {
  auto* group = m_Group->gameObject().AddComponent<HorizontalLayoutGroup>();
  group->m_Spacing = 10;
  // The children are created with zero size, so control over width and height is what makes them
  // visible at all.
  group->m_ChildControlWidth = true;
  group->m_ChildControlHeight = true;
  group->m_ChildForceExpandWidth = false;
  group->m_ChildForceExpandHeight = true;
  RectTransform* fixed = AddChild("Fixed", {0, 0});
  auto* fixedSize = fixed->gameObject().AddComponent<LayoutElement>();
  // No flexible width is set and forced expansion is off, so Fixed takes no part of the remaining
  // 160 and stays at 80.
  fixedSize->m_PreferredWidth = 80;
  RectTransform* wide = AddChild("Wide", {0, 0});
  auto* wideSize = wide->gameObject().AddComponent<LayoutElement>();
  wideSize->m_PreferredWidth = 20;
  wideSize->m_FlexibleWidth = 2;
  RectTransform* narrow = AddChild("Narrow", {0, 0});
  auto* narrowSize = narrow->gameObject().AddComponent<LayoutElement>();
  narrowSize->m_PreferredWidth = 20;
  narrowSize->m_FlexibleWidth = 1;
  UILayout::Run();
  // 300 - 20 spacing - 120 preferred leaves 160: two thirds to Wide, one third to Narrow.
  EXPECT_EQ(Placed(*fixed), glm::vec4(0, 0, 80, 400)) << Show(Placed(*fixed));
  // Thirds of 160 have no exact float value, hence the tolerance for Wide and for Narrow, which is
  // placed after it.
  EXPECT_NEAR(Placed(*wide).z, 20.0f + 160.0f * 2.0f / 3.0f, 1e-3f);
  EXPECT_NEAR(Placed(*narrow).x, 80.0f + 10.0f + Placed(*wide).z + 10.0f, 1e-3f);
  EXPECT_NEAR(Placed(*narrow).z, 20.0f + 160.0f / 3.0f, 1e-3f);
}

// The children move from preferred towards minimum by the same fraction. The minimums need 200 and
// the preferred widths 400, so 300 is (300 - 200) / (400 - 200) = 0.5 of the way, and each child
// gets 100 + 0.5 x 100 = 150. There is no spacing, so B starts where A ends.
TEST_F(LayoutGroupTest, ShortOfRoomChildrenShrinkTowardsTheirMinimum) {
  auto* group = m_Group->gameObject().AddComponent<HorizontalLayoutGroup>();
  group->m_ChildControlWidth = true;
  group->m_ChildForceExpandWidth = false;
  std::vector<RectTransform*> children;
  for (const char* name : {"A", "B"}) {
    RectTransform* child = AddChild(name, {0, 50});
    auto* size = child->gameObject().AddComponent<LayoutElement>();
    size->m_MinWidth = 100;
    size->m_PreferredWidth = 200;
    children.push_back(child);
  }
  UILayout::Run();  // 400 wanted, 200 needed at least, 300 there: halfway
  EXPECT_EQ(Placed(*children[0]).z, 150.0f);
  EXPECT_EQ(Placed(*children[1]).x, 150.0f);
}

// The column count adds one spacing to the usable width because the last column needs no gap after
// it. Cell 2 is then at x 5 + 2 x 90 = 185, and cell 3 starts the second row at y 5 + 60 + 5 = 70.
TEST_F(LayoutGroupTest, GridFillsRowsThenColumns) {
  auto* grid = m_Group->gameObject().AddComponent<GridLayoutGroup>();
  grid->m_CellSize = {80, 60};
  grid->m_Spacing = {10, 5};
  grid->m_Padding = {5, 5, 5, 5};
  std::vector<RectTransform*> cells;
  // The children's own 10 x 10 must give way to the cell size, as the 80 x 60 expected below
  // shows.
  for (int i = 0; i < 5; ++i) cells.push_back(AddChild(fmt::format("Cell{}", i), {10, 10}));
  UILayout::Run();  // (300 - 10 + 10) / 90 = 3 columns
  EXPECT_EQ(Placed(*cells[0]), glm::vec4(5, 5, 80, 60)) << Show(Placed(*cells[0]));
  EXPECT_EQ(Placed(*cells[2]), glm::vec4(185, 5, 80, 60)) << Show(Placed(*cells[2]));
  EXPECT_EQ(Placed(*cells[3]), glm::vec4(5, 70, 80, 60)) << Show(Placed(*cells[3]));

  // With two fixed columns, five cells need three rows. Filling downwards, cells 0 to 2 make up
  // the first column, so cell 1 is one row down and cell 3 opens the second column at x 5 + 90 =
  // 95.
  grid->m_Constraint = GridLayoutGroup::Constraint::FIXED_COLUMN_COUNT;
  grid->m_ConstraintCount = 2;
  grid->m_StartAxis = GridLayoutGroup::Axis::VERTICAL;
  UILayout::Run();  // 2 columns of 3 rows, filled top to bottom first
  EXPECT_EQ(glm::vec2(Placed(*cells[1])), glm::vec2(5, 70)) << Show(Placed(*cells[1]));
  EXPECT_EQ(glm::vec2(Placed(*cells[3])), glm::vec2(95, 5)) << Show(Placed(*cells[3]));
  // Axis 1 is vertical here. The preferred height is padding, three rows and the two gaps between
  // them: 200, not the group's present 400.
  EXPECT_EQ(grid->CalculateSizes(1).preferred, 10.0f + 3 * 60.0f + 2 * 5.0f);
}

// Sizes travel upwards: each label reports its line height, the group adds these up with spacing
// and padding, and the fitter on the same object gives the group that height. Three rows make 40 +
// 75 + 20 = 135 instead of the original 400, and a fourth brings it to 170. Rectangles are read
// from canvasRect, since Placed assumes a top edge at 500.
TEST_F(LayoutGroupTest, FitterGrowsContentWithItsItemsAndLabels) {
  auto* group = m_Group->gameObject().AddComponent<VerticalLayoutGroup>();
  group->m_Spacing = 10;
  group->m_Padding = {0, 0, 20, 20};
  // The rows are made 0 tall, so they get a height only because the group sets it from their
  // labels.
  group->m_ChildControlHeight = true;
  group->m_ChildForceExpandHeight = false;
  auto* fitter = m_Group->gameObject().AddComponent<ContentSizeFitter>();
  fitter->m_VerticalFit = ContentSizeFitter::FitMode::PREFERRED_SIZE;
  for (int i = 0; i < 3; ++i) {
    RectTransform* row = AddChild(fmt::format("Row{}", i), {300, 0});
    Label* label = row->gameObject().AddComponent<Label>();
    label->m_Text = "row";
    label->m_FontSize = 20;  // stand-in faces: 25 tall lines
  }
  UILayout::Run();
  EXPECT_EQ(m_Group->canvasRect().size.y, 40.0f + 3 * 25.0f + 2 * 10.0f);
  EXPECT_EQ(m_Group->canvasRect().position.y, 100.0f) << "grows about its pivot (bottom-left here)";
  // This label has no text, yet it adds a full 25, as an empty label still measures one line.
  AddChild("Row3", {300, 0})->gameObject().AddComponent<Label>()->m_FontSize = 20;
  UILayout::Run();
  EXPECT_EQ(m_Group->canvasRect().size.y, 40.0f + 4 * 25.0f + 3 * 10.0f)
      << "an added item grows it";
}

// Badge is added before Row, so if it were counted, Row would start at least 20 lower. Ignored, it
// keeps the centre that AddChild gave it: 100 + 150 and 100 + 200.
TEST_F(LayoutGroupTest, IgnoredChildrenAreLeftWhereTheyAre) {
  auto* group = m_Group->gameObject().AddComponent<VerticalLayoutGroup>();
  group->m_ChildForceExpandHeight = false;
  RectTransform* badge = AddChild("Badge", {20, 20});
  badge->gameObject().AddComponent<LayoutElement>()->m_IgnoreLayout = true;
  RectTransform* row = AddChild("Row", {50, 50});
  UILayout::Run();
  EXPECT_EQ(badge->canvasRect().center(), glm::vec2(250, 300)) << "still centred in the group";
  EXPECT_EQ(glm::vec2(Placed(*row)), glm::vec2(0, 0))
      << "the first laid-out child starts at the top";
}

}  // namespace
}  // namespace platform::ui::testing
