/// @file Painter's order and draw-call grouping of the 2D draw path.
#include "platform/render/device/SpriteBatch.h"

#include "platform/log/Log.h"
#include "platform/render/device/NullDevice.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace platform {
namespace {

/// Each item is a unit rectangle whose colour's red byte carries its submission number, so the
/// painted order can be read back from the built vertex list.
struct Submitted {
  SortKey key;
  DrawState state;
};

std::vector<int> PaintedOrder(const std::vector<Submitted>& items, DrawList* out = nullptr) {
  SpriteBatch batch;
  for (size_t i = 0; i < items.size(); ++i) {
    // The low byte holds the item's number, which keeps up to 256 items apart; the high byte makes
    // the colour opaque.
    batch.AddRect(items[i].key, items[i].state, {0, 0}, {1, 1}, 0.0f, {0, 0}, {1, 1},
                  0xFF000000u | static_cast<uint32_t>(i));
  }
  DrawList list;
  batch.Build(list);
  std::vector<int> order;
  // A rectangle adds four vertices of one colour, so reading every fourth vertex gives one number
  // per item. Other shapes would break this step.
  for (size_t v = 0; v < list.vertices.size(); v += 4)
    order.push_back(static_cast<int>(list.vertices[v].color & 0xFFu));
  if (out) *out = list;
  return order;
}

// The expected list holds submission numbers in painted order: layers 2, 1, 3 give 1, 0, 2,
// because item 1 has the lowest layer.
struct OrderCase {
  std::string name;
  std::vector<SortKey> keys;
  std::vector<int> expected;
};

TEST(SpriteBatchTest, PaintsInSortKeyOrder) {
  // Keys are layer, order and depth. In the mixed row, item 3 leads layer 0 with order 0. Items 2
  // and 1 share order 1, and depth 7 goes before depth 2. Items 0 and 4 have equal keys in layer 1
  // and keep their submission order.
  const std::vector<OrderCase> cases = {
      {"lower layer first", {{2, 0, 0}, {1, 0, 0}, {3, 0, 0}}, {1, 0, 2}},
      {"layer beats order", {{1, -5, 0}, {0, 50, 0}}, {1, 0}},
      {"lower order first within a layer", {{0, 3, 0}, {0, -1, 0}, {0, 1, 0}}, {1, 2, 0}},
      {"order beats depth", {{0, 1, 100}, {0, 0, 1}}, {1, 0}},
      {"farther first at equal order", {{0, 0, 1}, {0, 0, 9}, {0, 0, 5}}, {1, 2, 0}},
      {"negative depth (behind the plane) after positive", {{0, 0, -2}, {0, 0, 3}}, {1, 0}},
      {"equal keys keep submission order",
       {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}},
       {0, 1, 2, 3}},
      {"mixed", {{1, 0, 0}, {0, 1, 2}, {0, 1, 7}, {0, 0, 0}, {1, 0, 0}}, {3, 2, 1, 0, 4}},
  };
  for (const OrderCase& c : cases) {
    std::vector<Submitted> items;
    for (const SortKey& key : c.keys) items.push_back({key, {}});
    EXPECT_EQ(PaintedOrder(items), c.expected) << c.name;
  }
}

// A NaN compares false with every number, so used as it is it would break the strict ordering a
// sort relies on. Counted as 0, item 0 falls between depth 1 and depth -1, which gives 1, 0, 2.
TEST(SpriteBatchTest, NanDepthSortsAsZeroInsteadOfBreakingTheSort) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(PaintedOrder({{{0, 0, nan}, {}}, {{0, 0, 1}, {}}, {{0, 0, -1}, {}}}),
            (std::vector<int>{1, 0, 2}));
}

TEST(SpriteBatchTest, NeighboursWithEqualStateShareOneCall) {
  DrawState a;
  a.texture = {7};
  DrawState b;
  b.texture = {8};
  // A copy of the first state that differs in its scissor alone, so a split between the two can
  // have no other cause.
  DrawState scissored = a;
  scissored.scissor = {true, {0, 0, 10, 10}};

  struct GroupCase {
    std::string name;
    std::vector<Submitted> items;
    size_t calls;
  };
  // Merging looks at neighbours after the sort. In the third row the item submitted last has order
  // 1 and moves between the two others with the same state, so three items share one call and the
  // fourth needs its own. With a different texture in between, joining the outer two would change
  // what is painted on top, so they stay apart.
  const std::vector<GroupCase> cases = {
      {"same texture merges", {{{0, 0, 0}, a}, {{0, 1, 0}, a}, {{1, 0, 0}, a}}, 1},
      {"texture change splits", {{{0, 0, 0}, a}, {{0, 1, 0}, b}, {{0, 2, 0}, a}}, 3},
      {"sorting brings equal state together",
       {{{0, 0, 0}, a}, {{0, 2, 0}, a}, {{0, 1, 0}, a}, {{0, 3, 0}, b}},
       2},
      {"grouping never jumps over a different texture in between",
       {{{0, 0, 0}, a}, {{0, 1, 0}, b}, {{0, 2, 0}, a}},
       3},
      {"scissor is part of the state",
       {{{0, 0, 0}, a}, {{0, 1, 0}, scissored}, {{0, 2, 0}, scissored}},
       2},
  };
  for (const GroupCase& c : cases) {
    DrawList list;
    PaintedOrder(c.items, &list);
    EXPECT_EQ(list.calls.size(), c.calls) << c.name;
    // Running total of the indices seen so far. Each call has to start where the one before ended,
    // and the total has to match the index list, so no index is skipped or drawn twice.
    uint32_t covered = 0;
    for (const DrawCall& call : list.calls) {
      EXPECT_EQ(call.firstIndex, covered) << c.name << ": calls cover the index list in order";
      covered += call.indexCount;
    }
    EXPECT_EQ(covered, list.indices.size()) << c.name;
  }
}

TEST(SpriteBatchTest, IndicesAreRebasedOntoTheSortedVertices) {
  SpriteBatch batch;
  const Vertex triangle[3] = {
      {{0, 0, 0}, {0, 0}, 1}, {{1, 0, 0}, {0, 0}, 2}, {{0, 1, 0}, {0, 0}, 3}};
  // The reversed order is deliberate: the first index leads to vertex 2 with colour 3. A batch
  // that wrote its own 0, 1, 2 would give colour 1.
  const uint32_t indices[3] = {2, 1, 0};
  // Submitted first but with the higher order, so it is painted second. The triangle then takes
  // vertices 0 to 2 and the rectangle 3 to 6, which shifts the rectangle's indices by 3.
  batch.AddRect({0, 5, 0}, {}, {0, 0}, {1, 1}, 0, {0, 0}, {1, 1}, 9);
  batch.AddTriangles({0, 0, 0}, {}, triangle, indices);
  DrawList list;
  batch.Build(list);
  // Three vertices from the triangle and four from the rectangle; the indices are 3 + 6 = 9.
  ASSERT_EQ(list.vertices.size(), 7u);
  ASSERT_EQ(list.indices.size(), 9u);
  EXPECT_EQ(list.vertices[list.indices[0]].color, 3u)
      << "the triangle (order 0) paints first with its own indices";
  EXPECT_EQ(list.vertices[list.indices[3]].color, 9u)
      << "the rectangle's indices point past the triangle's vertices";
  EXPECT_EQ(list.indices[3], 3u);
}

TEST(SpriteBatchTest, StripBecomesTriangles) {
  SpriteBatch batch;
  // Six strip vertices make 6 - 2 = 4 triangles, each from three vertices in a row. The indices
  // are not swapped for every second triangle, so the winding alternates along the strip.
  std::vector<Vertex> strip(6);
  batch.AddTriangleStrip({}, {}, strip);
  DrawList list;
  batch.Build(list);
  EXPECT_EQ(list.indices, (std::vector<uint32_t>{0, 1, 2, 1, 2, 3, 2, 3, 4, 3, 4, 5}));
}

TEST(SpriteBatchTest, BadGeometryIsReportedAndDropped) {
  LogCapture log;
  SpriteBatch batch;
  const Vertex vertices[3] = {};
  // Valid indices for three vertices are 0 to 2, so 3 is the first one out of range.
  const uint32_t outOfRange[3] = {0, 1, 3};
  // Two indices are all in range but not a multiple of three, so this call fails on the count
  // alone.
  const uint32_t partial[2] = {0, 1};
  batch.AddTriangles({}, {}, vertices, outOfRange);
  batch.AddTriangles({}, {}, vertices, partial);
  DrawState unknownSet;
  // No uniform set was added to this batch. Bad geometry drops the whole item, but an unknown set
  // costs the rectangle just its properties: it is kept and drawn with set 0.
  unknownSet.uniformSet = 4;
  batch.AddRect({}, unknownSet, {0, 0}, {1, 1}, 0, {0, 0}, {1, 1}, 0);
  EXPECT_EQ(batch.ItemCount(), 1u) << "only the rectangle survives";
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "index 3 is past the 3 vertices"));
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "do not make whole triangles"));
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "uniform set 4 was never added"));
  DrawList list;
  batch.Build(list);
  EXPECT_EQ(list.calls.at(0).state.uniformSet, 0u) << "an unknown property set falls back to none";
}

// Sets are compared by content, so adding equal properties again returns the earlier index. That
// index is part of the draw state, which is why the two rectangles below can merge into one call.
TEST(SpriteBatchTest, EqualUniformSetsShareAnIndexAndACall) {
  SpriteBatch batch;
  const uint32_t first = batch.AddUniformSet({{"u_Tint", {1, 0, 0, 1}}});
  const uint32_t same = batch.AddUniformSet({{"u_Tint", {1, 0, 0, 1}}});
  const uint32_t other = batch.AddUniformSet({{"u_Tint", {0, 1, 0, 1}}});
  EXPECT_EQ(first, same);
  EXPECT_NE(first, other);
  EXPECT_EQ(batch.AddUniformSet({}), 0u) << "no properties is set 0";
  DrawState state;
  state.uniformSet = first;
  batch.AddRect({}, state, {0, 0}, {1, 1}, 0, {0, 0}, {1, 1}, 0);
  state.uniformSet = same;
  batch.AddRect({}, state, {0, 0}, {1, 1}, 0, {0, 0}, {1, 1}, 0);
  DrawList list;
  batch.Build(list);
  EXPECT_EQ(list.calls.size(), 1u);
  // The empty set 0 plus the red and the green one; the repeated red set adds no entry.
  ASSERT_EQ(list.uniformSets.size(), 3u);
  EXPECT_EQ(list.uniformSets[first].at(0).name, "u_Tint");
}

TEST(SpriteBatchTest, NullDeviceCountsWhatIsDrawn) {
  NullDevice device;
  SpriteBatch batch;
  DrawState a;
  a.texture = device.CreateTexture(Image(4, 4), {});
  // Ten rectangles with one texture and consecutive orders form a single run. The untextured one
  // after them has another state and makes the second call.
  for (int i = 0; i < 10; ++i) batch.AddRect({0, i, 0}, a, {0, 0}, {1, 1}, 0, {0, 0}, {1, 1}, 0);
  batch.AddRect({0, 20, 0}, {}, {0, 0}, {1, 1}, 0, {0, 0}, {1, 1}, 0);
  DrawList list;
  batch.Build(list);
  device.BeginPass({{}, {}, glm::vec4(0.2f, 0.3f, 0.4f, 1.0f)});
  device.Draw(list);
  EXPECT_EQ(device.Stats().drawCalls, 2);
  // Eleven rectangles with two triangles and four vertices each give 22 and 44.
  EXPECT_EQ(device.Stats().triangles, 22);
  EXPECT_EQ(device.Stats().vertices, 44);
  EXPECT_EQ(device.Stats().passes, 1);
  const Image screen = device.ReadPixels({});
  EXPECT_EQ(screen.Width(), 540);
  // Channel 2 is blue: 0.4 × 255 = 102. Nothing is rasterised here, so the rectangles drawn above
  // leave no trace in the pixels.
  EXPECT_EQ(screen.At(3, 3)[2], 102) << "the null device reads back its clear colour";

  batch.Clear();
  EXPECT_EQ(batch.ItemCount(), 0u);
  // Clearing the batch empties the item list, while the counters belong to the device and have
  // their own reset.
  device.ResetStats();
  EXPECT_EQ(device.Stats().drawCalls, 0);
}

}  // namespace
}  // namespace platform
