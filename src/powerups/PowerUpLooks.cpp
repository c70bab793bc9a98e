/*
 * Draws the pick-up pictures in memory from distance shapes, with no image files. Each painter
 * takes an edge length in pixels, makes a square image and lays fills from back to front, so the
 * order of the calls decides what covers what. Positions and sizes are fractions of that edge,
 * with y growing downwards and pixel minimums on some thin parts. AddTo is the way in for the
 * scene: it paints the pictures its library lacks and stores them under the header's names.
 */
#include "powerups/PowerUpLooks.h"

#include "platform/math/Color.h"
#include "platform/render/texture/ShapePainter.h"
#include "platform/render/texture/TextureLibrary.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <array>
#include <cmath>

namespace PowerUpLooks {
namespace {

using platform::Color;
using platform::ShapePainter;
namespace Sdf = platform::Sdf;

// Splits 0xRRGGBB into channels from 0 to 1: 0xFF8A3D gives 255/255 = 1.0, 138/255 = 0.54 and
// 61/255 = 0.24. Opacity is not part of the number; it comes in `alpha`.
constexpr Color Hex(unsigned rgb, float alpha = 1.0f) {
  return Color{static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
               static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// For an even size this is the corner between the four middle pixels: 128 gives (64, 64).
glm::vec2 Centre(int size) { return glm::vec2(static_cast<float>(size) * 0.5f); }

// A disc with a darker rim and a small highlight: the game's node look, in any colour.
void PaintDisc(ShapePainter& painter, glm::vec2 c, float r, Color fill, Color rim) {
  // The rim is a whole disc, and the smaller fill painted over it leaves only a ring showing.
  // Swapping the two calls would hide the fill.
  painter.Fill([&](glm::vec2 p) { return Sdf::Circle(p, c, r); }, rim);
  // The ring is 14% of the radius but at least 2 pixels, so small discs keep a visible rim: a
  // radius of 11.5 would give 1.6 and gets 2.
  painter.Fill([&](glm::vec2 p) { return Sdf::Circle(p, c, r - std::max(2.0f, r * 0.14f)); }, fill);
  // Up and to the left. The offset is 0.54 r long and the spot's radius 0.16 r, so it reaches
  // about 0.70 r and stays on the fill.
  const glm::vec2 glint = c + glm::vec2(-0.38f, -0.38f) * r;
  painter.FillSoft([&](glm::vec2 p) { return Sdf::Circle(p, glint, r * 0.16f); }, Hex(0xFFFFFF, 0.75f),
                   std::max(1.5f, r * 0.08f));
}

}  // namespace

platform::Image NodeBubble(int size) {
  platform::Image image(size, size);
  ShapePainter painter(image);
  const glm::vec2 c = Centre(size);
  // Less than half the size, which leaves a clear margin of 2% at each side, about 2.6 pixels at
  // 128.
  const float r = static_cast<float>(size) * 0.48f;
  // A pale bubble with a bright edge, the node floating in it, a "+" badge at its shoulder.
  painter.Fill([&](glm::vec2 p) { return Sdf::Circle(p, c, r); }, Hex(0x8FD3FF, 0.35f));
  // Taking the absolute distance turns the disc into a ring: the result is negative within 1.5
  // pixels of the circle r - 1.5, so the band runs from r - 3 to r and ends flush with the pale
  // disc.
  painter.Fill([&](glm::vec2 p) { return std::abs(Sdf::Circle(p, c, r - 1.5f)) - 1.5f; }, Hex(0xDDF3FF, 0.95f));
  PaintDisc(painter, c, r * 0.5f, Hex(0xF2F5FA), Hex(0x5A6B86));
  // The badge's centre lies 0.71 r out and its radius is 0.26 r, so it reaches 0.97 r and does not
  // stick out of the bubble.
  const glm::vec2 badge = c + glm::vec2(0.5f, -0.5f) * r;
  painter.Fill([&](glm::vec2 p) { return Sdf::Circle(p, badge, r * 0.26f); }, Hex(0x35B86B));
  const float arm = r * 0.15f;
  const float bar = std::max(1.5f, r * 0.045f);
  painter.Fill(
      [&](glm::vec2 p) {
        // The two strokes are joined into one distance, so the plus is filled once as a single
        // shape.
        return Sdf::Union(Sdf::Segment(p, badge - glm::vec2(arm, 0.0f), badge + glm::vec2(arm, 0.0f), bar),
                          Sdf::Segment(p, badge - glm::vec2(0.0f, arm), badge + glm::vec2(0.0f, arm), bar));
      },
      Hex(0xFFFFFF));
  return image;
}

platform::Image Bomb(int size) {
  platform::Image image(size, size);
  ShapePainter painter(image);
  const float s = static_cast<float>(size);
  const glm::vec2 body(s * 0.46f, s * 0.58f);
  const float r = s * 0.36f;
  // Fuse first (behind the cap), then the round body, the cap, the spark.
  const glm::vec2 capTop(s * 0.62f, s * 0.2f);
  // The fuse, the glow and the star all use this point; moving it moves the whole spark.
  const glm::vec2 fuseEnd(s * 0.8f, s * 0.12f);
  painter.Fill([&](glm::vec2 p) { return Sdf::Segment(p, capTop, fuseEnd, s * 0.025f); }, Hex(0x8A6A45));
  PaintDisc(painter, body, r, Hex(0x39404F), Hex(0x1C2029));
  painter.Fill([&](glm::vec2 p) { return Sdf::RoundedBox(p, glm::vec2(s * 0.6f, s * 0.26f), glm::vec2(s * 0.07f), s * 0.02f); },
               Hex(0x5B6375));
  painter.FillSoft([&](glm::vec2 p) { return Sdf::Circle(p, fuseEnd, s * 0.09f); }, Hex(0xFFB43A, 0.85f), s * 0.05f);
  std::array<glm::vec2, 8> star;
  // Eight corners, 45 degrees apart, alternate between a long and a short radius, which makes a
  // spark of four points. At 128 the radii are 10.9 and 4.5 pixels. The corners go round in order
  // of angle, so the outline does not cross itself.
  for (std::size_t i = 0; i < star.size(); ++i) {
    const float a = glm::radians(22.5f + 45.0f * static_cast<float>(i));
    const float rr = (i % 2 == 0 ? 0.085f : 0.035f) * s;
    star[i] = fuseEnd + rr * glm::vec2(std::cos(a), std::sin(a));
  }
  painter.Fill([&](glm::vec2 p) { return Sdf::Polygon(p, star); }, Hex(0xFFF3C4));
  return image;
}

platform::Image Burst(int size) {
  platform::Image image(size, size);
  ShapePainter painter(image);
  const glm::vec2 c = Centre(size);
  const float s = static_cast<float>(size);
  // An orange star with little nodes flying off its points.
  std::array<glm::vec2, 12> points;
  // Same scheme as the bomb's spark with twelve corners: the even ones are the six tips, the odd
  // ones the notches. Starting at -90 degrees puts the first tip straight up.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const float a = glm::radians(-90.0f + 30.0f * static_cast<float>(i));
    const float rr = (i % 2 == 0 ? 0.3f : 0.16f) * s;
    points[i] = c + rr * glm::vec2(std::cos(a), std::sin(a));
  }
  painter.Fill([&](glm::vec2 p) { return Sdf::Polygon(p, points); }, Hex(0xFF8A3D));
  painter.Fill([&](glm::vec2 p) { return Sdf::Circle(p, c, s * 0.1f); }, Hex(0xFFD66B));
  // The discs use the angles of the six tips. Each spans 0.305 to 0.475 of the size from the
  // centre, so it starts just past its tip (0.3) and ends before the image's edge (0.5).
  for (int i = 0; i < 6; ++i) {
    const float a = glm::radians(-90.0f + 60.0f * static_cast<float>(i));
    PaintDisc(painter, c + s * 0.39f * glm::vec2(std::cos(a), std::sin(a)), s * 0.085f, Hex(0xF2F5FA), Hex(0x5A6B86));
  }
  return image;
}

platform::Image Truss(int size) {
  platform::Image image(size, size);
  ShapePainter painter(image);
  const float s = static_cast<float>(size);
  // Two rows of nodes joined by straight and crossing links: the platform in small.
  const float top = s * 0.36f;
  const float bottom = s * 0.64f;
  // Mirrored about the middle. The outer discs have a radius of 0.09 s, so they end 0.03 s from
  // the image's sides.
  const std::array<float, 4> xs{s * 0.12f, s * 0.37f, s * 0.63f, s * 0.88f};
  const float link = std::max(1.5f, s * 0.03f);
  const Color linkColour = Hex(0x9AA7BC);
  // Four columns make three bays, hence the stop at the last but one. Each bay's two rails and two
  // diagonals become one shape in one fill.
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    painter.Fill(
        [&](glm::vec2 p) {
          float d = Sdf::Segment(p, {xs[i], top}, {xs[i + 1], top}, link);
          d = Sdf::Union(d, Sdf::Segment(p, {xs[i], bottom}, {xs[i + 1], bottom}, link));
          d = Sdf::Union(d, Sdf::Segment(p, {xs[i], top}, {xs[i + 1], bottom}, link));
          return Sdf::Union(d, Sdf::Segment(p, {xs[i], bottom}, {xs[i + 1], top}, link));
        },
        linkColour);
  }
  // Runs after all the bays, so the discs cover the ends of the links that meet in them.
  for (const float x : xs) {
    painter.Fill([&](glm::vec2 p) { return Sdf::Segment(p, {x, top}, {x, bottom}, link); }, linkColour);
    PaintDisc(painter, {x, top}, s * 0.09f, Hex(0xB9C7DA), Hex(0x5A6B86));
    PaintDisc(painter, {x, bottom}, s * 0.09f, Hex(0xB9C7DA), Hex(0x5A6B86));
  }
  return image;
}

platform::Image Swirl(int size) {
  platform::Image image(size, size);
  ShapePainter painter(image);
  const glm::vec2 c = Centre(size);
  const float s = static_cast<float>(size);
  // A violet ring with three arcs curling inward, and a node floating at rest in the middle.
  painter.Fill([&](glm::vec2 p) { return std::abs(Sdf::Circle(p, c, s * 0.42f)) - s * 0.04f; }, Hex(0xA77BFF));
  for (int arm = 0; arm < 3; ++arm) {
    const float start = glm::radians(120.0f * static_cast<float>(arm));
    painter.Fill(
        [&](glm::vec2 p) {
          // Larger than any distance in the picture, so the first piece replaces it in the union.
          float d = 1e9f;
          // The curved arm is approximated by ten straight pieces; each starts at the point where
          // the one before ended, so there are no gaps.
          for (int k = 0; k < 10; ++k) {
            const float t0 = static_cast<float>(k) / 10.0f;
            const float t1 = static_cast<float>(k + 1) / 10.0f;
            // The point at `t` along the arm: from t = 0 to 1 it turns 150 degrees while its
            // radius shrinks from 0.38 s, the ring's inner edge, to 0.18 s, outside the middle
            // disc of 0.12 s.
            const auto at = [&](float t) {
              const float a = start + t * glm::radians(150.0f);
              return c + s * (0.38f - 0.2f * t) * glm::vec2(std::cos(a), std::sin(a));
            };
            // The stroke thins towards the inner end, from 0.035 s at the first piece to 0.017 s
            // at the last.
            d = Sdf::Union(d, Sdf::Segment(p, at(t0), at(t1), s * (0.035f - 0.02f * t0)));
          }
          return d;
        },
        Hex(0xD9C6FF));
  }
  PaintDisc(painter, c, s * 0.12f, Hex(0xF2F5FA), Hex(0x5A6B86));
  return image;
}

platform::Image Field(int size) {
  platform::Image image(size, size);
  ShapePainter painter(image);
  const glm::vec2 c = Centre(size);
  const float r = static_cast<float>(size) * 0.5f;
  // The zone: faint inside, a soft glowing edge, so the player reads where it ends.
  painter.FillSoft([&](glm::vec2 p) { return Sdf::Circle(p, c, r - 2.0f); }, Hex(0xA77BFF, 0.12f), r * 0.1f);
  // The outline covers r - 4.5 to r - 1.5, so it stays clear of the image's border.
  painter.Fill([&](glm::vec2 p) { return std::abs(Sdf::Circle(p, c, r - 3.0f)) - 1.5f; }, Hex(0xC9AEFF, 0.6f));
  return image;
}

void AddTo(platform::TextureLibrary& textures) {
  const platform::TextureSampling sampling{platform::TextureFilter::LINEAR, platform::TextureWrap::CLAMP, true};
  // Takes the painter as a function and not a finished image, so nothing is painted for a name
  // that is already there. That keeps a repeated call for a later scene cheap.
  const auto add = [&](const char* name, platform::Image (*paint)(int), int size) {
    if (textures.Find(name) == nullptr) textures.Add(name, paint(size), sampling);
  };
  add(c_NodeBubble, &NodeBubble, 128);
  add(c_Bomb, &Bomb, 128);
  add(c_Burst, &Burst, 128);
  add(c_Truss, &Truss, 128);
  add(c_Swirl, &Swirl, 128);
  add(c_Field, &Field, 256);
}

}  // namespace PowerUpLooks
