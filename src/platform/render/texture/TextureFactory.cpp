/// @file Drawing of the built-in pictures.
#include "platform/render/texture/TextureFactory.h"

#include "platform/render/texture/ShapePainter.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

// Draws pictures in memory, either by painting signed distance fields or by computing pixels row
// by row. Methods that take a size clamp it first, allocate an Image, and then layer fills through
// ShapePainter, later fills covering earlier ones, or write PremultipliedPixel values themselves.
// Icon and worker proportions are fractions of the size, so one drawing works at many resolutions.
// Nothing is kept between calls, so the methods can run in any order and equal arguments give
// equal pictures.
constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f,
          static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f, static_cast<float>(rgb & 0xFFu) / 255.0f,
          alpha};
}

constexpr Color c_White = Color::White();

/// Eye centres across a worker picture, as fractions of its size.
constexpr float c_WorkerEyeX[2] = {0.52f, 0.68f};

/// Picture size clamped to something drawable (a content error must not make a 0 or huge picture).
int Clamped(int size) {
  // Sizes 0 and -5 become 1, and 10000 becomes 4096. Callers divide by the size or by half of it,
  // so the lower bound also keeps those divisors above zero.
  return std::clamp(size, 1, 4096);
}

float Float(int size) {
  return static_cast<float>(size);
}

glm::vec2 Centre(int size) {
  // Pixel centres lie at half-integers, so size 128 gives 64, the corner between the middle
  // pixels, while size 5 gives 2.5, the centre of pixel 2.
  return glm::vec2(Float(size) * 0.5f);
}

}  // namespace

Image TextureFactory::WhitePixel() {
  return Image(1, 1, {255, 255, 255, 255});
}

Image TextureFactory::Disc(int size) {
  size = Clamped(size);
  Image image(size, size);
  const float radius = Float(size) * 0.5f;
  ShapePainter(image).Fill([&](glm::vec2 p) { return Sdf::Circle(p, Centre(size), radius); },
                           c_White);
  return image;
}

Image TextureFactory::Ring(int size, float thickness) {
  size = Clamped(size);
  Image image(size, size);
  const float outer = Float(size) * 0.5f;
  const float half = std::clamp(thickness, 1.0f, outer) * 0.5f;
  // Taking the absolute distance to a circle and subtracting `half` leaves a band reaching `half`
  // to both sides of it. The circle is pulled in by `half` so the band ends at the picture's edge:
  // size 128 with thickness 12 gives a circle of radius 58 and a band from 52 to 64.
  ShapePainter(image).Fill(
      [&](glm::vec2 p) { return std::abs(Sdf::Circle(p, Centre(size), outer - half)) - half; },
      c_White);
  return image;
}

Image TextureFactory::RoundedBox(int size, float radius) {
  size = Clamped(size);
  Image image(size, size);
  // Corners cannot be rounder than half the box; at that limit the box becomes a disc.
  const float r = std::clamp(radius, 0.0f, Float(size) * 0.5f);
  // Centre(size) is passed twice, first as the middle and then as the half extents, because the
  // two are equal when the box fills the whole picture.
  ShapePainter(image).Fill(
      [&](glm::vec2 p) { return Sdf::RoundedBox(p, Centre(size), Centre(size), r); }, c_White);
  return image;
}

Image TextureFactory::VerticalGradient(int length, Color top, Color bottom) {
  length = Clamped(length);
  Image image(2, length);
  for (int y = 0; y < length; ++y) {
    // Dividing by length - 1 makes the last row hit `bottom` exactly: with 256 rows, y = 255 gives
    // t = 1. A single row would divide by zero, so it takes `top`.
    const float t = length > 1 ? static_cast<float>(y) / static_cast<float>(length - 1) : 0.0f;
    const Color c = Color::Lerp(top, bottom, t);
    // Mixing is done on the straight-alpha colours and the result is premultiplied afterwards,
    // once per row.
    const Rgba8 pixel = PremultipliedPixel({c.r, c.g, c.b, c.a});
    image.Set(0, y, pixel);
    image.Set(1, y, pixel);
  }
  return image;
}

Image TextureFactory::HorizontalGradient(int length, Color left, Color right) {
  length = Clamped(length);
  Image image(length, 2);
  for (int x = 0; x < length; ++x) {
    // The same end-to-end ramp as in VerticalGradient, along x: column 0 is `left`, the last
    // column is `right`, and a single column is `left`.
    const float t = length > 1 ? static_cast<float>(x) / static_cast<float>(length - 1) : 0.0f;
    const Color c = Color::Lerp(left, right, t);
    const Rgba8 pixel = PremultipliedPixel({c.r, c.g, c.b, c.a});
    image.Set(x, 0, pixel);
    image.Set(x, 1, pixel);
  }
  return image;
}

Image TextureFactory::ShadowBlob(int size, float strength) {
  size = Clamped(size);
  Image image(size, size);
  const float radius = Float(size) * 0.5f;
  const float peak = std::clamp(strength, 0.0f, 1.0f);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      // Distance from the middle as a fraction of the radius. Corner pixels lie beyond the circle,
      // up to about 1.41; without the cap their falloff would turn negative.
      const float r = std::min(glm::length(p - Centre(size)) / radius, 1.0f);
      // Gaussian falloff shifted so it reaches exactly zero at the edge.
      const float falloff = (std::exp(-3.0f * r * r) - std::exp(-3.0f)) / (1.0f - std::exp(-3.0f));
      // The colour stays black and only alpha varies. Halfway out, r = 0.5 gives a falloff of
      // about 0.44, so strength 0.6 yields an alpha of about 0.27.
      image.Set(x, y, PremultipliedPixel({0.0f, 0.0f, 0.0f, peak * falloff}));
    }
  }
  return image;
}

float TextureFactory::NodeRimWidth(int size) {
  // Size 128 gives 8 pixels. Below size 32 the sixteenth would drop under 2, so 2 is used. The
  // size is clamped here too because callers outside Node pass it raw.
  return std::max(2.0f, Float(Clamped(size)) / 16.0f);
}

Image TextureFactory::Node(int size, const NodeStyle& style) {
  size = Clamped(size);
  Image image(size, size);
  ShapePainter painter(image);
  const glm::vec2 centre = Centre(size);
  const float radius = Float(size) * 0.5f;
  const float rim = NodeRimWidth(size);
  // The rim is not drawn as a ring: a full disc in the rim colour goes down first, and the smaller
  // body disc then covers all but its outer `rim` pixels. Swapping the two fills would hide the
  // body.
  painter.Fill([&](glm::vec2 p) { return Sdf::Circle(p, centre, radius); }, style.rim);
  painter.Fill([&](glm::vec2 p) { return Sdf::Circle(p, centre, radius - rim); }, style.body);
  // A crescent-free round glint up and to the left, where the light comes from.
  const glm::vec2 glint = centre + glm::vec2(-0.32f, -0.32f) * radius;
  // At size 128 the glint is centred near (43.5, 43.5) with radius 10.9 and a feather of 5.1. The
  // 1.5 pixel floor keeps its edge soft in small pictures.
  painter.FillSoft([&](glm::vec2 p) { return Sdf::Circle(p, glint, radius * 0.17f); },
                   style.highlight, std::max(1.5f, radius * 0.08f));
  return image;
}

NodeStyle NodeStyle::Frozen() {
  // Values follow the field order body, rim, highlight. The highlight's alpha of 0.7 makes the
  // glint fainter than the default 0.85.
  return {Hex(0xAFB9C6), Hex(0x66738A), Color(1.0f, 1.0f, 1.0f, 0.7f)};
}

NodeStyle NodeStyle::Goal() {
  return {Hex(0xFFD45C), Hex(0xC68A14), Color(1.0f, 1.0f, 0.9f, 0.9f)};
}

NodeStyle NodeStyle::Light() {
  return {Hex(0xFFF7D1), Hex(0xFFD874), Color(1.0f, 1.0f, 1.0f, 1.0f)};
}

LinkStyle LinkStyle::Frozen() {
  return {Hex(0xB7C1CD), Hex(0x6E7B90), false};
}

LinkStyle LinkStyle::Light() {
  return {Hex(0xFFF4C4), Hex(0xFFCF5E), false};
}

LinkStyle LinkStyle::Glow() {
  // Link reads only `body` when `glow` is set, so the rim value has no effect on this style.
  return {Hex(0xFFE9A8), Hex(0xFFE9A8), true};
}

Image TextureFactory::Link(int width, const LinkStyle& style) {
  width = Clamped(width);
  constexpr int c_Length = 4;
  // The link runs along x and its cross-section along y. Colour depends on y alone, so the four
  // columns are identical and stretching along x changes nothing.
  Image image(c_Length, width);
  const float half = Float(width) * 0.5f;
  // Width 32 gives half 16 and rim 4.8, so rows more than 11.2 from the middle take the rim
  // colour: five rows on each side.
  const float rim = std::max(1.0f, half * 0.3f);
  for (int y = 0; y < width; ++y) {
    // Distance from the line's middle, in pixels, at the pixel's centre.
    const float d = std::abs(static_cast<float>(y) + 0.5f - half);
    Color c;
    if (style.glow) {
      // `t` falls from about 1 in the middle to near 0 at the edge, and squaring it pulls the
      // light inwards: halfway out, t = 0.5 leaves a quarter of the body's alpha.
      const float t = std::clamp(1.0f - d / half, 0.0f, 1.0f);
      c = style.body.WithAlpha(style.body.a * t * t);
    } else {
      c = d > half - rim ? style.rim : style.body;
      // One pixel of coverage falloff at the edge keeps the line smooth.
      c = c.WithAlpha(c.a * std::clamp(half - d + 0.5f, 0.0f, 1.0f));
    }
    const Rgba8 pixel = PremultipliedPixel({c.r, c.g, c.b, c.a});
    for (int x = 0; x < c_Length; ++x) image.Set(x, y, pixel);
  }
  return image;
}

Image TextureFactory::Worker(int size, const WorkerStyle& style) {
  size = Clamped(size);
  Image image(size, size);
  ShapePainter painter(image);
  const float s = Float(size);
  const glm::vec2 centre{s * 0.5f, s * 0.54f};
  const glm::vec2 half{s * 0.27f, s * 0.40f};
  // The corner radius equals the half width, so the top and bottom become half circles and the box
  // turns into a capsule. It spans 0.23 to 0.77 of the size across and 0.14 to 0.94 down.
  const float round = s * 0.27f;
  auto body = [&](glm::vec2 p) { return Sdf::RoundedBox(p, centre, half, round); };
  // Painted first over the whole body; this shade stays visible wherever the lit fill below does
  // not reach.
  painter.Fill(body, style.shade);
  // The lit part: the body minus a band along its lower back, so it reads as a rounded volume.
  painter.Fill(
      [&](glm::vec2 p) {
        // Adding to a distance shrinks the shape, here by 4.5 pixels at size 128, which leaves a
        // thin shaded outline. The circle, shifted right and up, then ends at 0.87 of the height
        // while the shrunken body reaches 0.905, so more shade shows at the bottom.
        return Sdf::Intersect(body(p) + s * 0.035f,
                              Sdf::Circle(p, centre + glm::vec2(s * 0.05f, -s * 0.10f), s * 0.43f));
      },
      style.body);
  // Eyes sit towards the front (right) so the worker reads as facing its walking direction.
  const float eyeRadius = s * 0.05f;
  // At size 128 the eyes are centred at x 66.6 and 87.0, y 47.4, each with radius 6.4, which
  // leaves a gap of about 7.7 pixels between them.
  const float eyeY = s * 0.37f;
  painter.Fill(
      [&](glm::vec2 p) {
        return Sdf::Union(Sdf::Circle(p, {s * c_WorkerEyeX[0], eyeY}, eyeRadius),
                          Sdf::Circle(p, {s * c_WorkerEyeX[1], eyeY}, eyeRadius));
      },
      style.eyes);
  return image;
}

Image TextureFactory::TerrainTile(int size) {
  size = Clamped(size);
  // The tile starts out fully opaque, and painting over it keeps it so; the pebbles change only
  // its brightness.
  Image image(size, size, PremultipliedPixel({0.93f, 0.93f, 0.93f, 1.0f}));
  ShapePainter painter(image);
  const float s = Float(size);
  // Pebbles at fixed places (no random numbers: pictures are the same every run); each is also
  // drawn one tile over in every direction, so the pattern runs on across the edges.
  struct Pebble {
    glm::vec2 at;
    float radius;
    float shade;
  };
  static constexpr Pebble c_Pebbles[] = {
      {{0.12f, 0.18f}, 0.070f, 0.86f}, {{0.47f, 0.09f}, 0.040f, 0.88f},
      {{0.80f, 0.30f}, 0.085f, 0.86f}, {{0.30f, 0.52f}, 0.050f, 0.88f},
      {{0.64f, 0.66f}, 0.075f, 0.86f}, {{0.08f, 0.80f}, 0.040f, 0.89f},
      {{0.90f, 0.88f}, 0.055f, 0.87f}, {{0.42f, 0.92f}, 0.035f, 0.89f},
  };
  for (const Pebble& pebble : c_Pebbles) {
    const auto wrapped = [&](glm::vec2 p) {
      // Starts far above any distance in the picture, so the first circle replaces it and the
      // loops end with the nearest of the nine copies. For the pebble at (0.90, 0.88), offset (-1,
      // -1) puts a copy at (-0.10, -0.12). One combined field also means overlapping copies would
      // not be painted twice.
      float d = 1e9f;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const glm::vec2 centre = (pebble.at + glm::vec2(dx, dy)) * s;
          d = Sdf::Union(d, Sdf::Circle(p, centre, pebble.radius * s));
        }
      }
      return d;
    };
    painter.FillSoft(wrapped, Color(pebble.shade, pebble.shade, pebble.shade, 1.0f),
                     std::max(1.5f, s * 0.03f));
  }
  return image;
}

Image TextureFactory::Coin(int size) {
  size = Clamped(size);
  Image image(size, size);
  ShapePainter painter(image);
  const glm::vec2 centre = Centre(size);
  const float radius = Float(size) * 0.5f;
  const float rim = std::max(2.0f, radius * 0.13f);
  painter.Fill([&](glm::vec2 p) { return Sdf::Circle(p, centre, radius); }, Hex(0xD68F12));
  painter.Fill([&](glm::vec2 p) { return Sdf::Circle(p, centre, radius - rim); },
               [&](glm::vec2 p) {
                 // Measured over the outer disc, from 0 at its top to 1 at its bottom. The face is
                 // inset by the rim, so at size 128 it uses only about 0.065 to 0.935 of the ramp.
                 const float t =
                     std::clamp((p.y - (centre.y - radius)) / (2.0f * radius), 0.0f, 1.0f);
                 return Color::Lerp(Hex(0xFFD95A), Hex(0xF5B82E), t);
               });
  const float inner = radius * 0.58f;
  const float line = std::max(1.0f, radius * 0.05f);
  // `line` is half the stroke: at size 128 the engraved circle has radius 37.1 and reaches 3.2
  // pixels to each side, 6.4 in all.
  painter.Fill([&](glm::vec2 p) { return std::abs(Sdf::Circle(p, centre, inner)) - line; },
               Hex(0xE09E1C));
  const glm::vec2 glint = centre + glm::vec2(-0.36f, -0.36f) * radius;
  painter.FillSoft([&](glm::vec2 p) { return Sdf::Circle(p, glint, radius * 0.13f); },
                   Hex(0xFFF6D0, 0.9f), std::max(1.5f, radius * 0.06f));
  return image;
}

Image TextureFactory::Star(int size) {
  size = Clamped(size);
  Image image(size, size);
  // The top tip reaches farther from the centre than the two lower tips reach down, so the centre
  // is moved down a little to even out the margins.
  const glm::vec2 centre = Centre(size) + glm::vec2(0.0f, Float(size) * 0.03f);
  const float outer = Float(size) * 0.47f;
  const float rounding = Float(size) * 0.035f;
  std::array<glm::vec2, 10> points;
  for (size_t i = 0; i < points.size(); ++i) {
    // y points down, so -90 degrees is straight up. Steps of 36 degrees alternate between tips
    // (even i) and notches (odd i).
    const float angle = glm::radians(-90.0f + 36.0f * static_cast<float>(i));
    // Vertices are pulled in by `rounding` because the fill grows the polygon by the same amount.
    // At size 128 a tip lies at 60.16 - 4.48 = 55.68.
    const float r = (i % 2 == 0 ? outer : outer * 0.45f) - rounding;
    points[i] = centre + r * glm::vec2(std::cos(angle), std::sin(angle));
  }
  // Subtracting from the distance pushes the outline outwards and rounds the tips. Change this and
  // the vertex radii above together, or the star changes size.
  ShapePainter(image).Fill([&](glm::vec2 p) { return Sdf::Polygon(p, points) - rounding; },
                           c_White);
  return image;
}

Image TextureFactory::Lock(int size) {
  size = Clamped(size);
  Image image(size, size);
  const float s = Float(size);
  const glm::vec2 bodyCentre{s * 0.5f, s * 0.66f};
  const glm::vec2 bodyHalf{s * 0.34f, s * 0.27f};
  const glm::vec2 arcCentre{s * 0.5f, s * 0.36f};
  const float arcRadius = s * 0.20f;
  const float arcHalf = s * 0.065f;
  ShapePainter(image).Fill(
      [&](glm::vec2 p) {
        const float body = Sdf::RoundedBox(p, bodyCentre, bodyHalf, s * 0.08f);
        // The shackle: the upper half of a ring, carried down into the body as two straight legs.
        const float ring = std::abs(Sdf::Circle(p, arcCentre, arcRadius)) - arcHalf;
        // p.y - arcCentre.y is negative above the arc's centre, so the intersection keeps just the
        // upper half of the ring.
        const float upper = Sdf::Intersect(ring, p.y - arcCentre.y);
        // The legs are as wide as the ring's band and start at its cut, 0.36 of the size. They end
        // at 0.54, well inside the body, whose top is at 0.39, so no gap shows.
        const float legs = Sdf::Union(
            Sdf::RoundedBox(p, {arcCentre.x - arcRadius, s * 0.45f}, {arcHalf, s * 0.09f}, 0.0f),
            Sdf::RoundedBox(p, {arcCentre.x + arcRadius, s * 0.45f}, {arcHalf, s * 0.09f}, 0.0f));
        const float keyhole = Sdf::Union(
            Sdf::Circle(p, {s * 0.5f, s * 0.62f}, s * 0.065f),
            Sdf::RoundedBox(p, {s * 0.5f, s * 0.71f}, {s * 0.03f, s * 0.08f}, s * 0.03f));
        // The keyhole is cut from the combined shape, not painted in another colour, so it stays
        // transparent and shows whatever lies behind the icon.
        return Sdf::Subtract(Sdf::Union(body, Sdf::Union(upper, legs)), keyhole);
      },
      c_White);
  return image;
}

Image TextureFactory::Arrow(int size) {
  size = Clamped(size);
  Image image(size, size);
  const float s = Float(size);
  const float rounding = s * 0.03f;
  // The corners are inset because the fill grows the triangle by `rounding`: its back edge at 0.53
  // of the size moves out to 0.50. The shaft runs to 0.60, so the two overlap.
  const std::array<glm::vec2, 3> head = {
      glm::vec2{s * 0.50f + rounding, s * 0.16f + rounding * 2.0f},
      glm::vec2{s * 0.90f - rounding * 2.0f, s * 0.50f},
      glm::vec2{s * 0.50f + rounding, s * 0.84f - rounding * 2.0f}};
  ShapePainter(image).Fill(
      [&](glm::vec2 p) {
        const float shaft =
            Sdf::RoundedBox(p, {s * 0.36f, s * 0.5f}, {s * 0.24f, s * 0.11f}, s * 0.05f);
        return Sdf::Union(shaft, Sdf::Polygon(p, head) - rounding);
      },
      c_White);
  return image;
}

Image TextureFactory::Check(int size) {
  size = Clamped(size);
  Image image(size, size);
  const float s = Float(size);
  const float half = s * 0.075f;
  const glm::vec2 a{s * 0.18f, s * 0.52f};
  const glm::vec2 b{s * 0.40f, s * 0.74f};
  const glm::vec2 c{s * 0.82f, s * 0.28f};
  ShapePainter(image).Fill(
      [&](glm::vec2 p) {
        // Both strokes end at `b`, where their round caps join into a smooth corner. The union
        // makes it one fill, so the joint is not covered twice.
        return Sdf::Union(Sdf::Segment(p, a, b, half), Sdf::Segment(p, b, c, half));
      },
      c_White);
  return image;
}

Image TextureFactory::Cross(int size) {
  size = Clamped(size);
  Image image(size, size);
  const float s = Float(size);
  const float half = s * 0.075f;
  const float lo = s * 0.22f;
  const float hi = s * 0.78f;
  ShapePainter(image).Fill(
      [&](glm::vec2 p) {
        // Two diagonals merged into one fill. The caps extend past the end points by `half`, so
        // the cross spans 0.145 to 0.855 of the size.
        return Sdf::Union(Sdf::Segment(p, {lo, lo}, {hi, hi}, half),
                          Sdf::Segment(p, {hi, lo}, {lo, hi}, half));
      },
      c_White);
  return image;
}

}  // namespace platform
