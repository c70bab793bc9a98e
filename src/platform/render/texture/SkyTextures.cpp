/// @file Sky pictures: per-pixel silhouettes with one pixel of anti-aliasing on every edge.
#include "platform/render/texture/SkyTextures.h"

#include "platform/render/texture/TextureLibrary.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace platform {

namespace {
namespace sky {

// Draws the sky pictures in shades of grey, by calculation instead of from files. Each maker gives
// Paint a function that is called once per pixel centre; it measures signed distances to simple
// shapes, turns them into opacity with Cover and stacks greys with Over. Later Over calls lie on
// top, so their order is the depth order. Paint converts the straight-alpha result to
// premultiplied pixels, and AddBuiltIns registers every entry of the Pictures table with its
// clamped or repeating sampling.
constexpr float c_Tau = 6.2831853f;
constexpr TextureSampling c_Silhouette{TextureFilter::LINEAR, TextureWrap::CLAMP, true};
constexpr TextureSampling c_Repeating{TextureFilter::LINEAR, TextureWrap::REPEAT, true};

/// A grey (how light) and a coverage (how opaque), straight alpha.
struct Ink {
  float grey = 0.0f;
  float alpha = 0.0f;
};

/// How much of a pixel a shape covers, from its signed distance in pixels.
float Cover(float distance) {
  // A pixel centre exactly on the edge is half covered; 0.5 inside is full and 0.5 outside is
  // empty. A distance of 0.2 gives 0.3.
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

/// Paints `grey` over `base` by `coverage`.
Ink Over(Ink base, float grey, float coverage) {
  const float alpha = coverage + base.alpha * (1.0f - coverage);
  // Nothing painted on nothing would divide by zero below.
  if (alpha <= 0.0f) return {};
  // Ink is straight alpha, so the weighted greys are divided by the new alpha. Grey 1 at coverage
  // 0.25 over opaque 0.6 gives 0.25 + 0.45 = 0.7.
  return {(grey * coverage + base.grey * base.alpha * (1.0f - coverage)) / alpha, alpha};
}

float Circle(glm::vec2 p, glm::vec2 centre, float radius) {
  return glm::length(p - centre) - radius;
}

/// Near enough to the true distance for anti-aliasing when the radii are not far apart.
float Ellipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii) {
  // Exact along the shorter axis but too small along the longer: with radii 25 and 28, a point 3
  // pixels beyond the long end measures about 2.7.
  return (glm::length((p - centre) / radii) - 1.0f) * std::min(radii.x, radii.y);
}

float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
  // `half` is the full outer half size, rounding included, so `radius` should not exceed its
  // smaller side. When they are equal, the short ends become semicircles.
  const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(radius);
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

/// Distance to the segment a-b, less `radius`: a stroke with round ends.
float Stroke(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
  const glm::vec2 ab = b - a;
  // Clamping t to the ends is what makes them round. The points a and b must differ, or this
  // divides by zero.
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + t * ab)) - radius;
}

/// Distance to a convex or concave polygon (negative inside; even-odd).
template <std::size_t N>
float Polygon(glm::vec2 p, const std::array<glm::vec2, N>& points) {
  float nearest = 1e30f;
  bool inside = false;
  // j trails i and starts at the last point, so the closing edge is included without repeating the
  // first point.
  for (std::size_t i = 0, j = N - 1; i < N; j = i++) {
    const glm::vec2 a = points[j], b = points[i];
    const glm::vec2 edge = b - a;
    const float t = std::clamp(glm::dot(p - a, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    const glm::vec2 offset = p - (a + t * edge);
    // Squared distances are compared, leaving a single square root for the end.
    nearest = std::min(nearest, glm::dot(offset, offset));
    // Counts edges crossed by a ray towards +x; an odd count means inside. The first test also
    // skips horizontal edges, so edge.y is never zero in the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * edge.x / edge.y) inside = !inside;
  }
  return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

float Smooth(float from, float to, float x) {
  // `from` and `to` must differ. The curve leaves 0 and reaches 1 with zero slope, so fades show
  // no hard rim.
  const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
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

/// A cloud's lit top and shaded underside: the shade starts on a gently wavy line.
float CloudGrey(glm::vec2 p, float shadeFrom) {
  // The line swings 3 pixels either way, about once every 70 pixels.
  const float line = shadeFrom + 3.0f * std::sin(p.x * 0.09f);
  return p.y > line ? 0.86f : 1.0f;
}

}  // namespace sky
}  // namespace

std::span<const SkyTextures::Picture> SkyTextures::Pictures() {
  // Static storage keeps the returned span valid after the call. Each entry holds the library
  // name, the maker and whether the picture repeats.
  static constexpr Picture c_Pictures[] = {
      {"sky-cloud", &Cloud, false},         {"sky-cloud-long", &LongCloud, false},
      {"sky-bird", &Bird, false},           {"sky-balloon", &HotAirBalloon, false},
      {"sky-weather-balloon", &WeatherBalloon, false}, {"sky-zeppelin", &Zeppelin, false},
      {"sky-sparkle", &Sparkle, false},     {"sky-planet", &Planet, false},
      {"sky-comet", &Comet, false},         {"sky-satellite", &Satellite, false},
      {"light-soft", &SoftLight, false},    {"water", &Water, true},
  };
  return c_Pictures;
}

void SkyTextures::AddBuiltIns(TextureLibrary& library) {
  for (const Picture& picture : Pictures()) {
    library.Add(picture.name, picture.make(), picture.repeats ? sky::c_Repeating : sky::c_Silhouette);
  }
}

Image SkyTextures::Cloud() {
  using namespace sky;
  return Paint(192, 96, [](glm::vec2 p) {
    // Taking the minimum of distances joins the shapes. The base ends at y 86 and no puff reaches
    // lower, which keeps the underside flat.
    float d = Box(p, {96, 72}, {74, 14}, 14);
    d = std::min(d, Circle(p, {52, 60}, 26));
    d = std::min(d, Circle(p, {88, 44}, 34));
    d = std::min(d, Circle(p, {128, 52}, 30));
    d = std::min(d, Circle(p, {156, 66}, 20));
    Ink ink;
    ink = Over(ink, CloudGrey(p, 70.0f), Cover(d));
    return ink;
  });
}

Image SkyTextures::LongCloud() {
  using namespace sky;
  return Paint(256, 64, [](glm::vec2 p) {
    // The stroke's lower edge at y 54 lies below all three puffs, so they only shape the top.
    float d = Stroke(p, {22, 42}, {234, 42}, 12);
    d = std::min(d, Circle(p, {76, 32}, 17));
    d = std::min(d, Circle(p, {124, 26}, 21));
    d = std::min(d, Circle(p, {172, 33}, 15));
    return Over({}, CloudGrey(p, 42.0f), Cover(d));
  });
}

Image SkyTextures::Bird() {
  using namespace sky;
  return Paint(64, 32, [](glm::vec2 p) {
    // Each wing two strokes: up from the body, then out and a little down at the tip.
    float d = Stroke(p, {32, 20}, {20, 10}, 2.4f);
    d = std::min(d, Stroke(p, {20, 10}, {5, 14}, 1.8f));
    d = std::min(d, Stroke(p, {32, 20}, {44, 10}, 2.4f));
    d = std::min(d, Stroke(p, {44, 10}, {59, 14}, 1.8f));
    d = std::min(d, Circle(p, {32, 20}, 3.6f));
    return Over({}, 1.0f, Cover(d));
  });
}

Image SkyTextures::HotAirBalloon() {
  using namespace sky;
  return Paint(128, 160, [](glm::vec2 p) {
    const glm::vec2 centre{64, 58};
    const float radius = 50.0f;
    // The taper's top edge lies just inside the circle (half width 44 against about 46.6 at y 76),
    // so the join does not show.
    const std::array<glm::vec2, 3> taper{{{20, 76}, {108, 76}, {64, 122}}};
    const float envelope = std::min(Circle(p, centre, radius), Polygon(p, taper));
    // Gores that curve with the envelope: five across, alternating shades.
    const float halfWidth = p.y < centre.y + 18.0f
                                ? std::sqrt(std::max(radius * radius - (p.y - centre.y) * (p.y - centre.y), 1.0f))
                                : std::max(44.0f * (122.0f - p.y) / 46.0f, 1.0f);
    const float across = std::clamp((p.x - centre.x) / halfWidth, -1.0f, 1.0f);
    // The arcsine narrows the gores towards the sides, as on a round surface. Across 0 gives gore
    // 2 (light); across 0.5 gives 0.667 * 5, so gore 3 (dark).
    const int gore = static_cast<int>(std::floor((std::asin(across) / 3.14159265f + 0.5f) * 5.0f));
    Ink ink;
    // The ropes come first so that the basket covers their lower ends.
    ink = Over(ink, 0.55f, Cover(std::min(Stroke(p, {44, 116}, {56, 136}, 1.1f), Stroke(p, {84, 116}, {72, 136}, 1.1f))));
    ink = Over(ink, gore % 2 == 0 ? 1.0f : 0.78f, Cover(envelope));
    // The highlight lies wholly inside the envelope and needs no clipping; it lightens only the
    // darker gores.
    ink = Over(ink, 1.0f, 0.35f * Cover(Circle(p, {44, 36}, 12)));
    ink = Over(ink, 0.62f, Cover(Box(p, {64, 120}, {9, 3}, 1.5f)));
    ink = Over(ink, 0.5f, Cover(Box(p, {64, 144}, {11, 9}, 3)));
    return ink;
  });
}

Image SkyTextures::WeatherBalloon() {
  using namespace sky;
  return Paint(64, 128, [](glm::vec2 p) {
    Ink ink;
    // Starts at y 58, inside the balloon that ends at y 60, so painting the balloon next hides the
    // join.
    ink = Over(ink, 0.6f, Cover(Stroke(p, {32, 58}, {32, 108}, 0.9f)));
    ink = Over(ink, p.y > 44.0f ? 0.86f : 1.0f, Cover(Ellipse(p, {32, 32}, {25, 28})));
    ink = Over(ink, 1.0f, 0.45f * Cover(Circle(p, {23, 22}, 7)));
    ink = Over(ink, 0.7f, Cover(Box(p, {32, 114}, {6, 5}, 1.5f)));
    return ink;
  });
}

Image SkyTextures::Zeppelin() {
  using namespace sky;
  return Paint(256, 96, [](glm::vec2 p) {
    const std::array<glm::vec2, 3> topFin{{{44, 40}, {12, 8}, {70, 28}}};
    const std::array<glm::vec2, 3> bottomFin{{{44, 48}, {12, 80}, {70, 60}}};
    Ink ink;
    // The fins reach into the hull, which is painted over their inner ends.
    ink = Over(ink, 0.72f, Cover(std::min(Polygon(p, topFin), Polygon(p, bottomFin))));
    ink = Over(ink, p.y > 46.0f ? 0.84f : 1.0f, Cover(Ellipse(p, {132, 44}, {104, 30})));
    // A band round the hull, and the gondola under it.
    ink = Over(ink, 0.7f, Cover(std::max(Ellipse(p, {132, 44}, {104, 30}), std::abs(p.x - 150.0f) - 3.0f)));
    ink = Over(ink, 0.68f, Cover(Box(p, {146, 80}, {24, 7}, 4)));
    return ink;
  });
}

Image SkyTextures::Sparkle() {
  using namespace sky;
  return Paint(64, 64, [](glm::vec2 p) {
    const std::array<glm::vec2, 8> glint{{{32, 2}, {36, 28}, {62, 32}, {36, 36}, {32, 62}, {28, 36}, {2, 32}, {28, 28}}};
    Ink ink;
    // Falls from 1 at the centre to 0 at 18 pixels; halfway, at 9 pixels, the halo's opacity is
    // 0.15.
    const float halo = 1.0f - Smooth(0.0f, 18.0f, glm::length(p - glm::vec2(32, 32)));
    ink = Over(ink, 1.0f, 0.3f * halo);
    ink = Over(ink, 1.0f, Cover(Polygon(p, glint)));
    return ink;
  });
}

Image SkyTextures::Planet() {
  using namespace sky;
  return Paint(192, 128, [](glm::vec2 p) {
    const glm::vec2 centre{96, 64};
    // The absolute value turns the ellipse into its outline, and subtracting 4 gives it thickness.
    // As Ellipse understates distance along the long axis, the band is 8 pixels thick at top and
    // bottom but about 35 at the sides.
    const float ring = std::abs(Ellipse(p, {96, 68}, {88, 20})) - 4.0f;
    const float body = Circle(p, centre, 40);
    Ink ink;
    // The ring's far half passes behind the planet, its near half in front.
    if (p.y < 68.0f) ink = Over(ink, 0.82f, Cover(ring));
    // Night is whatever lies outside a same-sized circle shifted right and up, which leaves a
    // crescent at the lower left.
    const bool night = Circle(p, centre + glm::vec2(14, -12), 40) > 0.0f;
    ink = Over(ink, night ? 0.74f : 1.0f, Cover(body));
    ink = Over(ink, 0.9f, Cover(std::max(body, std::abs(p.y - 52.0f) - 3.0f)) * 0.5f);
    // This test must stay the exact complement of the one above, split at the ring's centre line,
    // so that each pixel gets the ring once.
    if (p.y >= 68.0f) ink = Over(ink, 0.82f, Cover(ring));
    return ink;
  });
}

Image SkyTextures::Comet() {
  using namespace sky;
  return Paint(192, 48, [](glm::vec2 p) {
    const std::array<glm::vec2, 4> tail{{{164, 13}, {6, 22}, {6, 26}, {164, 35}}};
    Ink ink;
    // The tail fades towards the left: at x 82 its opacity is 0.5 to the power 1.6, times 0.8, or
    // about 0.26.
    ink = Over(ink, 1.0f, Cover(Polygon(p, tail)) * std::pow(std::clamp(p.x / 164.0f, 0.0f, 1.0f), 1.6f) * 0.8f);
    // The glow starts to fade at 10 pixels, exactly the radius of the head painted over it.
    ink = Over(ink, 1.0f, 0.35f * (1.0f - Smooth(10.0f, 22.0f, glm::length(p - glm::vec2(166, 24)))));
    ink = Over(ink, 1.0f, Cover(Circle(p, {166, 24}, 10)));
    return ink;
  });
}

Image SkyTextures::Satellite() {
  using namespace sky;
  return Paint(128, 64, [](glm::vec2 p) {
    const float panels = std::min(Box(p, {28, 32}, {22, 10}, 1.5f), Box(p, {100, 32}, {22, 10}, 1.5f));
    // Cells of the solar panels: a lighter grid.
    const float cell = std::min(std::abs(std::fmod(p.x + 0.5f, 8.0f) - 4.0f), std::abs(p.y - 32.0f));
    Ink ink;
    // The spar shows only in the 2-pixel gaps between the panels and the body, since both are
    // painted over it.
    ink = Over(ink, 0.7f, Cover(Stroke(p, {8, 32}, {120, 32}, 1.2f)));
    ink = Over(ink, cell < 0.9f ? 0.78f : 0.58f, Cover(panels));
    ink = Over(ink, 0.65f, Cover(Stroke(p, {64, 18}, {64, 6}, 1.0f)));
    ink = Over(ink, 0.9f, Cover(Circle(p, {64, 5}, 3)));
    ink = Over(ink, p.y > 34.0f ? 0.84f : 1.0f, Cover(Box(p, {64, 32}, {12, 14}, 2.5f)));
    return ink;
  });
}

Image SkyTextures::SoftLight() {
  using namespace sky;
  return Paint(128, 128, [](glm::vec2 p) {
    const float distance = glm::length(p - glm::vec2(64, 64)) / 64.0f;
    // Fully opaque out to 0.45 * 64 = 28.8 pixels and gone at 64, so the light fades out before
    // the picture's border cuts it.
    return Ink{1.0f, 1.0f - Smooth(0.45f, 1.0f, distance)};
  });
}

Image SkyTextures::Water() {
  using namespace sky;
  return Paint(128, 64, [](glm::vec2 p) {
    // Whole waves across the width and the height, so the tile meets itself on every side.
    const float crestA = 16.0f + 3.0f * std::sin(p.x / 128.0f * c_Tau * 2.0f);
    // The phase shift keeps the two crests from lining up; the tile still joins because the wave
    // count is whole.
    const float crestB = 46.0f + 2.5f * std::sin(p.x / 128.0f * c_Tau * 3.0f + 1.3f);
    const float ripple = 0.04f * std::sin(p.y / 64.0f * c_Tau * 4.0f);
    Ink ink{0.8f + ripple, 1.0f};
    ink = Over(ink, 1.0f, Cover(std::abs(p.y - crestA) - 1.6f));
    ink = Over(ink, 0.92f, Cover(std::abs(p.y - crestB) - 1.2f));
    return ink;
  });
}

}  // namespace platform
