/// @file Terrain pictures: per-pixel patterns with one pixel of anti-aliasing on every edge.
#include "platform/render/texture/TerrainTextures.h"

#include "platform/render/texture/TextureLibrary.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace platform {

namespace {

constexpr float c_TerrainTau = 6.2831853f;
constexpr int c_TerrainPictureSize = 128;
constexpr TextureSampling c_TerrainSampling{TextureFilter::LINEAR, TextureWrap::REPEAT, true};

/// A grey (how light) and a coverage (how opaque), straight alpha.
struct Ink {
  float grey = 0.0f;
  float alpha = 0.0f;
};

/// How much of a pixel a shape covers, from its signed distance in pixels.
float Cover(float distance) {
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

/// Paints `ink` over `base` by `coverage`.
Ink Over(Ink base, float grey, float coverage) {
  const float alpha = coverage + base.alpha * (1.0f - coverage);
  if (alpha <= 0.0f) return {};
  return {(grey * coverage + base.grey * base.alpha * (1.0f - coverage)) / alpha, alpha};
}

/// The offset from `centre` to p through the nearest copy of a tile of size `period` (the
/// pattern repeats: a shape near one edge shows again at the other).
glm::vec2 Wrapped(glm::vec2 p, glm::vec2 centre, glm::vec2 period) {
  glm::vec2 d = p - centre;
  for (int axis = 0; axis < 2; ++axis) {
    if (period[axis] > 0.0f) d[axis] -= period[axis] * std::round(d[axis] / period[axis]);
  }
  return d;
}

float BoxDistance(glm::vec2 d, glm::vec2 half, float radius) {
  const glm::vec2 q = glm::abs(d) - half + glm::vec2(radius);
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + t * ab));
}

/// Distance from p to the triangle a, b, c (negative inside).
float TriangleDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const float edge = std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c),
                               SegmentDistance(p, c, a)});
  const auto side = [&](glm::vec2 u, glm::vec2 v) {
    return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
  };
  const float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
  const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
  return inside ? -edge : edge;
}

/// A picture from a function of the pixel centre (pixels, y down).
Image Paint(int width, int height, const std::function<Ink(glm::vec2)>& ink) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Ink i = ink({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      const float g = std::clamp(i.grey, 0.0f, 1.0f);
      image.Set(x, y, PremultipliedPixel({g, g, g, std::clamp(i.alpha, 0.0f, 1.0f)}));
    }
  }
  return image;
}

int Side(int size) {
  return std::clamp(size, 8, 1024);
}

/// Round stones at fixed places, in tile fractions (no random numbers: the same every run).
struct Stone {
  glm::vec2 at;
  float radius;
  float grey;
};

/// Edge strips are symmetric across: the distance from the middle line, 0 at the middle and
/// 0.5 at either side, in strip heights.
float Across(glm::vec2 p, float height) {
  return std::fabs(p.y / height - 0.5f);
}

}  // namespace

std::span<const TerrainTextures::Picture> TerrainTextures::Pictures() {
  static constexpr Picture c_Pictures[] = {
      {"terrain-earth", &Earth, false},         {"terrain-grass-edge", &GrassEdge, true},
      {"terrain-sandstone", &Sandstone, false}, {"terrain-sand-edge", &SandEdge, true},
      {"terrain-rock", &Rock, false},           {"terrain-snow-edge", &SnowEdge, true},
      {"terrain-basalt", &Basalt, false},       {"terrain-basalt-edge", &BasaltEdge, true},
      {"terrain-candy", &Candy, false},         {"terrain-neon-edge", &NeonEdge, true},
      {"terrain-hazard", &Hazard, false},       {"terrain-spikes-edge", &SpikesEdge, true},
  };
  return c_Pictures;
}

void TerrainTextures::AddBuiltIns(TextureLibrary& library) {
  for (const Picture& picture : Pictures()) {
    library.Add(picture.name, picture.make(c_TerrainPictureSize), c_TerrainSampling);
  }
}

Image TerrainTextures::Earth(int size) {
  size = Side(size);
  const float s = static_cast<float>(size);
  static constexpr Stone c_Stones[] = {
      {{0.14f, 0.20f}, 0.075f, 0.80f}, {{0.52f, 0.12f}, 0.045f, 0.84f},
      {{0.83f, 0.36f}, 0.090f, 0.79f}, {{0.33f, 0.55f}, 0.055f, 0.83f},
      {{0.66f, 0.72f}, 0.080f, 0.80f}, {{0.10f, 0.82f}, 0.045f, 0.85f},
      {{0.92f, 0.90f}, 0.050f, 0.82f}, {{0.45f, 0.93f}, 0.035f, 0.84f},
  };
  // Short root strokes between the stones.
  static constexpr std::array<std::array<glm::vec2, 2>, 4> c_Roots = {{
      {{{0.30f, 0.25f}, {0.40f, 0.31f}}},
      {{{0.62f, 0.44f}, {0.70f, 0.52f}}},
      {{{0.18f, 0.62f}, {0.22f, 0.70f}}},
      {{{0.80f, 0.10f}, {0.88f, 0.14f}}},
  }};
  return Paint(size, size, [&](glm::vec2 p) {
    Ink ink{0.93f, 1.0f};
    for (const auto& root : c_Roots) {
      const glm::vec2 a = root[0] * s;
      const glm::vec2 d = Wrapped(p, a, glm::vec2(s));
      ink = Over(ink, 0.85f, Cover(SegmentDistance(a + d, a, root[1] * s) - s * 0.008f));
    }
    for (const Stone& stone : c_Stones) {
      const glm::vec2 d = Wrapped(p, stone.at * s, glm::vec2(s));
      const float r = stone.radius * s;
      ink = Over(ink, stone.grey, Cover(glm::length(d) - r));
      // A lighter top on each stone: flat light from above.
      ink = Over(ink, stone.grey + 0.07f, Cover(glm::length(d + glm::vec2(0, r * 0.35f)) - r * 0.5f));
    }
    return ink;
  });
}

Image TerrainTextures::GrassEdge(int length) {
  length = Side(length);
  const float w = static_cast<float>(length);
  const float h = w / c_EdgeAspect;
  constexpr int c_Blades = 8;
  return Paint(length, static_cast<int>(h), [&](glm::vec2 p) {
    Ink ink;
    // The turf band, then blades pointing out on both sides.
    const float band = (Across(p, h) - 0.22f) * h;
    ink = Over(ink, 0.90f, Cover(band));
    for (int k = 0; k < c_Blades; ++k) {
      const float x = (static_cast<float>(k) + 0.5f) / c_Blades * w;
      const float lean = (k % 2 == 0 ? 0.25f : -0.2f) * (w / c_Blades);
      const float tall = k % 3 == 0 ? 0.5f : 0.42f;
      for (const float sideSign : {-1.0f, 1.0f}) {
        const float root = h * (0.5f + sideSign * 0.2f);
        const glm::vec2 tip{x + lean, h * (0.5f + sideSign * tall)};
        const float halfBase = 0.42f * w / c_Blades;
        const glm::vec2 d = Wrapped(p, {x, root}, glm::vec2(w, 0.0f));
        const glm::vec2 q = glm::vec2(x, root) + d;
        const float blade =
            TriangleDistance(q, {x - halfBase, root}, {x + halfBase, root}, tip);
        ink = Over(ink, k % 2 == 0 ? 1.0f : 0.94f, Cover(blade));
      }
    }
    // A darker line along the middle: the turf's root line.
    ink = Over(ink, 0.80f, Cover(std::fabs(p.y - h * 0.5f) - h * 0.04f) * ink.alpha);
    return ink;
  });
}

Image TerrainTextures::Sandstone(int size) {
  size = Side(size);
  const float s = static_cast<float>(size);
  constexpr int c_Strata = 5;
  static constexpr float c_Greys[c_Strata] = {0.95f, 0.86f, 0.91f, 0.82f, 0.89f};
  return Paint(size, size, [&](glm::vec2 p) {
    // Layers gently bent; two whole waves across the tile keep it seamless.
    const float bend = 0.035f * std::sin(c_TerrainTau * 2.0f * p.x / s) +
                       0.015f * std::sin(c_TerrainTau * 5.0f * p.x / s + 1.0f);
    float v = p.y / s + bend;
    v -= std::floor(v);
    const float layer = v * c_Strata;
    const int index = std::min(static_cast<int>(layer), c_Strata - 1);
    Ink ink{c_Greys[index], 1.0f};
    // A thin dark seam at the top of each layer.
    const float seam = (layer - std::floor(layer)) * s / c_Strata;
    ink = Over(ink, 0.74f, Cover(seam - s * 0.012f));
    // A few pits.
    static constexpr Stone c_Pits[] = {{{0.2f, 0.33f}, 0.018f, 0.72f},
                                       {{0.7f, 0.15f}, 0.014f, 0.72f},
                                       {{0.55f, 0.77f}, 0.020f, 0.72f},
                                       {{0.88f, 0.52f}, 0.012f, 0.72f}};
    for (const Stone& pit : c_Pits)
      ink = Over(ink, pit.grey, Cover(glm::length(Wrapped(p, pit.at * s, glm::vec2(s))) - pit.radius * s));
    return ink;
  });
}

Image TerrainTextures::SandEdge(int length) {
  length = Side(length);
  const float w = static_cast<float>(length);
  const float h = w / c_EdgeAspect;
  return Paint(length, static_cast<int>(h), [&](glm::vec2 p) {
    const float across = Across(p, h);
    Ink ink = Over({}, 0.90f + 0.10f * (1.0f - across * 2.0f), Cover((across - 0.34f) * h));
    // A soft wave along both rims.
    const float wave = 0.05f * std::sin(c_TerrainTau * 4.0f * p.x / w);
    ink = Over(ink, 0.97f, Cover((across - 0.40f - wave) * h) * (across > 0.3f ? 1.0f : 0.0f));
    static constexpr Stone c_Grains[] = {{{0.1f, 0.45f}, 0.012f, 0.78f},
                                         {{0.35f, 0.58f}, 0.010f, 0.78f},
                                         {{0.6f, 0.40f}, 0.012f, 0.78f},
                                         {{0.83f, 0.55f}, 0.010f, 0.78f}};
    for (const Stone& grain : c_Grains) {
      const glm::vec2 at{grain.at.x * w, grain.at.y * h};
      ink = Over(ink, grain.grey, Cover(glm::length(Wrapped(p, at, {w, 0.0f})) - grain.radius * w));
    }
    return ink;
  });
}

Image TerrainTextures::Rock(int size) {
  size = Side(size);
  const float s = static_cast<float>(size);
  // Facets: the cells around fixed seeds; each cell one shade, cracks where two cells meet.
  static constexpr Stone c_Seeds[] = {
      {{0.15f, 0.18f}, 0, 0.90f}, {{0.55f, 0.10f}, 0, 0.82f}, {{0.85f, 0.35f}, 0, 0.94f},
      {{0.35f, 0.45f}, 0, 0.86f}, {{0.70f, 0.65f}, 0, 0.90f}, {{0.12f, 0.70f}, 0, 0.80f},
      {{0.45f, 0.85f}, 0, 0.93f}, {{0.90f, 0.88f}, 0, 0.84f},
  };
  return Paint(size, size, [&](glm::vec2 p) {
    float nearest = 1e9f, second = 1e9f;
    float grey = 0.9f;
    for (const Stone& seed : c_Seeds) {
      const float d = glm::length(Wrapped(p, seed.at * s, glm::vec2(s)));
      if (d < nearest) {
        second = nearest;
        nearest = d;
        grey = seed.grey;
      } else if (d < second) {
        second = d;
      }
    }
    Ink ink{grey, 1.0f};
    return Over(ink, 0.68f, Cover((second - nearest) * 0.5f - s * 0.008f));
  });
}

Image TerrainTextures::SnowEdge(int length) {
  length = Side(length);
  const float w = static_cast<float>(length);
  const float h = w / c_EdgeAspect;
  constexpr int c_Lumps = 5;
  return Paint(length, static_cast<int>(h), [&](glm::vec2 p) {
    // A thick band with round lumps along both rims, and a faint blue-grey shade inside.
    float shape = (Across(p, h) - 0.30f) * h;
    for (int k = 0; k < c_Lumps; ++k) {
      const float x = (static_cast<float>(k) + (k % 2 == 0 ? 0.3f : 0.7f)) / c_Lumps * w;
      const float r = h * (k % 2 == 0 ? 0.20f : 0.16f);
      for (const float sideSign : {-1.0f, 1.0f}) {
        const glm::vec2 centre{x, h * (0.5f + sideSign * 0.28f)};
        shape = std::min(shape, glm::length(Wrapped(p, centre, {w, 0.0f})) - r);
      }
    }
    Ink ink = Over({}, 1.0f, Cover(shape));
    return Over(ink, 0.90f, Cover(std::fabs(p.y - h * 0.5f) - h * 0.08f) * ink.alpha);
  });
}

Image TerrainTextures::Basalt(int size) {
  size = Side(size);
  const float s = static_cast<float>(size);
  constexpr int c_Rows = 4;
  constexpr int c_Columns = 4;
  static constexpr float c_Greys[] = {0.88f, 0.80f, 0.92f, 0.84f, 0.78f, 0.90f, 0.86f, 0.82f};
  return Paint(size, size, [&](glm::vec2 p) {
    const float cell = s / c_Columns;
    const float rowHeight = s / c_Rows;
    const int row = std::min(static_cast<int>(p.y / rowHeight), c_Rows - 1);
    // Every other row is shifted by half a column: cobbled columns of cooled rock.
    const float shift = row % 2 == 0 ? 0.0f : cell * 0.5f;
    float x = p.x + shift;
    x -= s * std::floor(x / s);
    const int column = std::min(static_cast<int>(x / cell), c_Columns - 1);
    const glm::vec2 centre{(static_cast<float>(column) + 0.5f) * cell,
                           (static_cast<float>(row) + 0.5f) * rowHeight};
    const glm::vec2 d{x - centre.x, p.y - centre.y};
    const float stone = BoxDistance(d, glm::vec2(cell, rowHeight) * 0.5f - s * 0.02f, s * 0.05f);
    Ink ink{0.62f, 1.0f};
    const float grey = c_Greys[(row * 3 + column) % 8];
    ink = Over(ink, grey, Cover(stone));
    // A lighter lip along each stone's top.
    return Over(ink, grey + 0.06f, Cover(BoxDistance(d + glm::vec2(0, rowHeight * 0.22f),
                                                      glm::vec2(cell * 0.40f, rowHeight * 0.12f),
                                                      s * 0.03f)));
  });
}

Image TerrainTextures::BasaltEdge(int length) {
  length = Side(length);
  const float w = static_cast<float>(length);
  const float h = w / c_EdgeAspect;
  return Paint(length, static_cast<int>(h), [&](glm::vec2 p) {
    // Dark rims around a glowing seam that swells and thins along the outline.
    Ink ink = Over({}, 0.45f, Cover((Across(p, h) - 0.36f) * h));
    const float swell = 0.07f + 0.03f * std::sin(c_TerrainTau * 2.0f * p.x / w);
    ink = Over(ink, 0.85f, Cover((Across(p, h) - swell - 0.05f) * h));
    return Over(ink, 1.0f, Cover((Across(p, h) - swell) * h));
  });
}

Image TerrainTextures::Candy(int size) {
  size = Side(size);
  const float s = static_cast<float>(size);
  constexpr float c_Stripes = 4.0f;
  return Paint(size, size, [&](glm::vec2 p) {
    // Diagonal stripes: a whole number across the tile each way keeps them seamless.
    const float t = (p.x + p.y) / s * c_Stripes;
    const float f = t - std::floor(t);
    const float toEdge = (std::fabs(f - 0.5f) - 0.25f) * s / c_Stripes / std::sqrt(2.0f);
    Ink ink = Over({0.86f, 1.0f}, 1.0f, Cover(toEdge));
    static constexpr Stone c_Sprinkles[] = {{{0.2f, 0.7f}, 0.03f, 0.74f},
                                            {{0.6f, 0.3f}, 0.03f, 0.74f},
                                            {{0.85f, 0.8f}, 0.025f, 0.74f},
                                            {{0.4f, 0.05f}, 0.025f, 0.74f}};
    for (const Stone& dot : c_Sprinkles)
      ink = Over(ink, dot.grey, Cover(glm::length(Wrapped(p, dot.at * s, glm::vec2(s))) - dot.radius * s));
    return ink;
  });
}

Image TerrainTextures::NeonEdge(int length) {
  length = Side(length);
  const float w = static_cast<float>(length);
  const float h = w / c_EdgeAspect;
  return Paint(length, static_cast<int>(h), [&](glm::vec2 p) {
    // A bright tube in a soft glow, broken into long dashes.
    const float across = Across(p, h);
    const float glow = std::clamp(1.0f - across * 2.0f, 0.0f, 1.0f);
    Ink ink{1.0f, glow * glow * 0.6f};
    const float along = p.x / w * 3.0f;
    const float gap = (std::fabs(along - std::floor(along) - 0.5f) - 0.42f) * w / 3.0f;
    const float tube = std::max((across - 0.14f) * h, gap);
    return Over(ink, 1.0f, Cover(tube));
  });
}

Image TerrainTextures::Hazard(int size) {
  size = Side(size);
  const float s = static_cast<float>(size);
  constexpr float c_Stripes = 2.0f;
  return Paint(size, size, [&](glm::vec2 p) {
    // Bold warning stripes, light on dark.
    const float t = (p.x - p.y) / s * c_Stripes;
    const float f = t - std::floor(t);
    const float toEdge = (std::fabs(f - 0.5f) - 0.25f) * s / c_Stripes / std::sqrt(2.0f);
    return Over({0.32f, 1.0f}, 1.0f, Cover(toEdge));
  });
}

Image TerrainTextures::SpikesEdge(int length) {
  length = Side(length);
  const float w = static_cast<float>(length);
  const float h = w / c_EdgeAspect;
  constexpr int c_Spikes = 4;
  return Paint(length, static_cast<int>(h), [&](glm::vec2 p) {
    // Steel teeth pointing out on both sides of a dark spine.
    float teeth = 1e9f;
    for (int k = 0; k < c_Spikes; ++k) {
      const float x = (static_cast<float>(k) + 0.5f) / c_Spikes * w;
      const glm::vec2 q = glm::vec2(x, h * 0.5f) + Wrapped(p, {x, h * 0.5f}, {w, 0.0f});
      const float halfBase = 0.45f * w / c_Spikes;
      for (const float sideSign : {-1.0f, 1.0f}) {
        const float base = h * 0.5f;
        teeth = std::min(teeth, TriangleDistance(q, {x - halfBase, base}, {x + halfBase, base},
                                                 {x, h * (0.5f + sideSign * 0.48f)}));
      }
    }
    Ink ink = Over({}, 0.30f, Cover(teeth - 1.2f));  // a dark outline round each tooth
    ink = Over(ink, 0.95f, Cover(teeth + 0.6f));
    return Over(ink, 0.35f, Cover((Across(p, h) - 0.08f) * h));
  });
}

}  // namespace platform
