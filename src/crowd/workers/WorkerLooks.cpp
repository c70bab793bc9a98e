/// @file WorkerLooks: drawing the workers' bodies, faces and headwear.
#include "crowd/workers/WorkerLooks.h"

#include "platform/math/Color.h"
#include "platform/render/texture/ShapePainter.h"
#include "platform/render/texture/TextureLibrary.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using platform::Color;
namespace Sdf = platform::Sdf;

// Takes 0xRRGGBB and returns channels scaled to 0..1 with alpha 1; bits above the lowest 24 are
// masked off. For example 0x4FC6B8 gives 79/255, 198/255 and 184/255, about 0.31, 0.78 and 0.72.
constexpr Color Hex(std::uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f, static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
          static_cast<float>(rgb & 0xFFu) / 255.0f, 1.0f};
}

/// One worker's colours: body and its shade, what it wears and its shade.
struct Colours {
  Color body;
  Color shade;
  Color wear;
  Color wearShade;
};

constexpr Color c_Eyes = Hex(0x22222B);
constexpr Color c_Glint = Hex(0xFFFFFF);

// [palette][look]. The crew: warm, distinct bodies under classic work wear. Night shift: deep
// bodies under high-visibility wear, so they read against dark skies. Mint: soft pastels.
constexpr std::array<std::array<Colours, 4>, 3> c_Colours = {{
    {{{Hex(0x4FC6B8), Hex(0x35A497), Hex(0xF5C542), Hex(0xD9A521)},
      {Hex(0xEE7C9A), Hex(0xCF5E7D), Hex(0x3D7DD8), Hex(0x2C5FAF)},
      {Hex(0xF2B24B), Hex(0xD4922E), Hex(0xD94B3D), Hex(0xB13629)},
      {Hex(0xA58BE0), Hex(0x8769C7), Hex(0x3A3F4B), Hex(0x2A2E37)}}},
    {{{Hex(0x3B4A7A), Hex(0x2C385E), Hex(0xFF8A1F), Hex(0xDB6D0B)},
      {Hex(0x2F5F73), Hex(0x224757), Hex(0xD8F23A), Hex(0xB2CB1E)},
      {Hex(0x5A4A7A), Hex(0x45385F), Hex(0xFF5E5B), Hex(0xDB413E)},
      {Hex(0x44506A), Hex(0x333C51), Hex(0xFFD23F), Hex(0xDBB023)}}},
    {{{Hex(0x9EE6C8), Hex(0x7ACBAA), Hex(0xFFFFFF), Hex(0xE2E6EE)},
      {Hex(0xFFC8D8), Hex(0xF0A6BC), Hex(0x9FB8FF), Hex(0x7F9BEA)},
      {Hex(0xFFE39A), Hex(0xF2C96E), Hex(0x8ED6F0), Hex(0x66BCDD)},
      {Hex(0xC9D3FF), Hex(0xA8B4EE), Hex(0xFF9FB4), Hex(0xE97F97)}}},
}};

/// Picture geometry, as fractions of the side (y down; the worker faces right).
struct Frame {
  // The side in pixels. The other members are already multiplied by it, so drawing code uses them
  // as they are and scales only its own fractions by s.
  float s;
  glm::vec2 centre;
  glm::vec2 half;
  float round;
  float eyeY;
  std::array<float, 2> eyeX;
};

// At size 128 the body is centred at (64, 79.4) and runs from y 35.8 to 122.9. The corner radius
// equals the half width, which turns the box into a capsule, and both eyes lie right of the centre
// line, which makes the worker face right.
Frame FrameFor(int size) {
  const float s = static_cast<float>(size);
  return {s, {s * 0.50f, s * 0.62f}, {s * 0.23f, s * 0.34f}, s * 0.23f, s * 0.52f, {s * 0.54f, s * 0.69f}};
}

// The whole silhouette is filled with the shade first and a smaller lit region goes over it, so
// the shade survives only as a rim.
void DrawBody(platform::ShapePainter& painter, const Frame& f, const Colours& c) {
  auto body = [&](glm::vec2 p) { return Sdf::RoundedBox(p, f.centre, f.half, f.round); };
  painter.Fill(body, c.shade);
  // Lit towards the front and top, so the capsule reads as a volume.
  painter.Fill(
      [&](glm::vec2 p) {
        // Adding to a signed distance shrinks the shape, here by 0.03 of the side (3.84 pixels at
        // 128). The circle is shifted right and up, so it also cuts the lit area at the lower
        // back, where the rim is widest.
        return Sdf::Intersect(body(p) + f.s * 0.03f, Sdf::Circle(p, f.centre + glm::vec2(f.s * 0.05f, -f.s * 0.08f), f.s * 0.36f));
      },
      c.body);
}

// The radius is a fraction of the side: the default gives 5.76 pixels at 128. Must run after the
// headwear, or the goggles' lenses would cover the eyes.
void DrawEyes(platform::ShapePainter& painter, const Frame& f, float radius = 0.045f) {
  const float r = f.s * radius;
  painter.Fill(
      [&](glm::vec2 p) {
        return Sdf::Union(Sdf::Circle(p, {f.eyeX[0], f.eyeY}, r), Sdf::Circle(p, {f.eyeX[1], f.eyeY}, r));
      },
      c_Eyes);
  // Up and to the right. The glint's farthest point is about 0.85 r from the eye's centre (0.35 r
  // times the root of 2, plus its own 0.35 r), so it stays within the eye.
  const glm::vec2 glint(r * 0.35f, -r * 0.35f);
  painter.Fill(
      [&](glm::vec2 p) {
        return Sdf::Union(Sdf::Circle(p, glm::vec2(f.eyeX[0], f.eyeY) + glint, r * 0.35f),
                          Sdf::Circle(p, glm::vec2(f.eyeX[1], f.eyeY) + glint, r * 0.35f));
      },
      c_Glint);
}

// The y axis points down, so the top is the smaller value: 0.62 - 0.34 = 0.28 of the side.
float TopOfHead(const Frame& f) { return f.centre.y - f.half.y; }

// A hard hat: a dome with a ridge and a brim that reaches a little forward.
void DrawHardHat(platform::ShapePainter& painter, const Frame& f, const Colours& c) {
  const float top = TopOfHead(f);
  const glm::vec2 dome(f.centre.x, top + f.s * 0.13f);
  const float radius = f.s * 0.25f;
  // p.y - dome.y is negative above the dome's centre, so the intersection keeps only the upper
  // half of the circle.
  auto domeShape = [&](glm::vec2 p) { return Sdf::Intersect(Sdf::Circle(p, dome, radius), p.y - dome.y); };
  painter.Fill(domeShape, c.wear);
  // The same circle moved forward and down, clipped to the dome: what it leaves uncovered is a lit
  // crescent along the back and top.
  painter.Fill([&](glm::vec2 p) { return Sdf::Intersect(domeShape(p), Sdf::Circle(p, dome + glm::vec2(f.s * 0.09f, f.s * 0.05f), radius)); },
               c.wearShade);
  painter.Fill([&](glm::vec2 p) { return Sdf::RoundedBox(p, dome + glm::vec2(0.0f, -radius * 0.55f), {f.s * 0.035f, radius * 0.45f}, f.s * 0.03f); },
               c.wear);
  // Drawn last to hide the dome's straight lower edge. Across the picture it runs from 0.22 to
  // 0.84 of the side against the dome's 0.25 to 0.75, so it sticks out 0.09 in front but only 0.03
  // behind.
  painter.Fill([&](glm::vec2 p) { return Sdf::RoundedBox(p, dome + glm::vec2(f.s * 0.03f, 0.0f), {f.s * 0.31f, f.s * 0.03f}, f.s * 0.03f); },
               c.wearShade);
}

// A knitted beanie: a round crown, a ribbed cuff and a pompom.
void DrawBeanie(platform::ShapePainter& painter, const Frame& f, const Colours& c) {
  const float top = TopOfHead(f);
  const glm::vec2 crown(f.centre.x, top + f.s * 0.15f);
  const float radius = f.s * 0.235f;
  // The circle is cut 0.02 below its centre, the height the cuff is centred on, so the cuff covers
  // the cut.
  painter.Fill([&](glm::vec2 p) { return Sdf::Intersect(Sdf::Circle(p, crown, radius), p.y - (crown.y + f.s * 0.02f)); }, c.wear);
  const glm::vec2 cuff(f.centre.x, crown.y + f.s * 0.02f);
  painter.Fill([&](glm::vec2 p) { return Sdf::RoundedBox(p, cuff, {f.s * 0.245f, f.s * 0.05f}, f.s * 0.04f); }, c.wearShade);
  // Ribs on the cuff.
  for (int i = -3; i <= 3; ++i) {
    // Seven ribs, 0.06 of the side apart. The outermost sit 0.18 from the middle, inside the
    // cuff's half width of 0.245.
    const glm::vec2 rib(cuff.x + static_cast<float>(i) * f.s * 0.06f, cuff.y);
    painter.Fill([&](glm::vec2 p) { return Sdf::RoundedBox(p, rib, {f.s * 0.008f, f.s * 0.035f}, f.s * 0.006f); }, c.wear);
  }
  // Set slightly behind the crown's middle. Its centre is at 0.175 of the side and its radius is
  // 0.075, so its top at 0.10 stays inside the picture.
  const glm::vec2 pompom(crown.x - f.s * 0.02f, crown.y - radius - f.s * 0.02f);
  painter.Fill([&](glm::vec2 p) { return Sdf::Circle(p, pompom, f.s * 0.075f); }, c.wearShade);
  // Smaller and nudged up and forward, which leaves the darker circle showing as a crescent at the
  // lower back.
  painter.Fill([&](glm::vec2 p) { return Sdf::Circle(p, pompom + glm::vec2(f.s * 0.01f, -f.s * 0.01f), f.s * 0.06f); }, c.wear);
}

// A cap with its peak pointing the way the worker walks.
void DrawCap(platform::ShapePainter& painter, const Frame& f, const Colours& c) {
  const float top = TopOfHead(f);
  const glm::vec2 crown(f.centre.x - f.s * 0.01f, top + f.s * 0.14f);
  const float radius = f.s * 0.235f;
  painter.Fill([&](glm::vec2 p) { return Sdf::Intersect(Sdf::Circle(p, crown, radius), p.y - crown.y); }, c.wear);
  // Runs from 0.57 to 0.91 of the side. The crown's front edge is at 0.725, so the peak overlaps
  // it and no gap shows.
  painter.Fill([&](glm::vec2 p) { return Sdf::RoundedBox(p, crown + glm::vec2(f.s * 0.25f, f.s * 0.005f), {f.s * 0.17f, f.s * 0.028f}, f.s * 0.028f); },
               c.wearShade);
  painter.Fill([&](glm::vec2 p) { return Sdf::Circle(p, crown + glm::vec2(0.0f, -radius), f.s * 0.03f); }, c.wearShade);
  // A panel seam and a small badge at the front.
  painter.Fill([&](glm::vec2 p) { return Sdf::Segment(p, crown + glm::vec2(0.0f, -radius * 0.95f), crown + glm::vec2(f.s * 0.02f, 0.0f), f.s * 0.008f); },
               c.wearShade);
  // Uses the fixed glint colour, so the badge looks the same in every palette.
  painter.Fill([&](glm::vec2 p) { return Sdf::Circle(p, crown + glm::vec2(f.s * 0.12f, -f.s * 0.08f), f.s * 0.035f); }, c_Glint);
}

// Safety goggles on a strap, over a tuft of hair; the eyes look out through the lenses.
void DrawGoggles(platform::ShapePainter& painter, const Frame& f, const Colours& c) {
  const float top = TopOfHead(f);
  for (int i = 0; i < 3; ++i) {
    // The circles are 0.06 apart with radius 0.05, so they merge into one tuft that rises 0.04 of
    // the side above the head.
    const glm::vec2 tuft(f.centre.x - f.s * 0.06f + static_cast<float>(i) * f.s * 0.06f, top + f.s * 0.01f);
    painter.Fill([&](glm::vec2 p) { return Sdf::Circle(p, tuft, f.s * 0.05f); }, c.wearShade);
  }
  // Slightly wider than the body, so the strap covers the outline on both sides.
  painter.Fill([&](glm::vec2 p) { return Sdf::RoundedBox(p, {f.centre.x, f.eyeY}, {f.half.x + f.s * 0.005f, f.s * 0.035f}, f.s * 0.02f); },
               c.wear);
  const float lens = f.s * 0.075f;
  // Each eye gets its rim before its lens. The eyes are 0.15 apart and a rim's radius is 0.093, so
  // the front rim overlaps the edge of the rear lens; the order of eyeX decides which one lies on
  // top.
  for (const float x : f.eyeX) {
    painter.Fill([&](glm::vec2 p) { return Sdf::Circle(p, {x, f.eyeY}, lens + f.s * 0.018f); }, c.wearShade);
    painter.Fill([&](glm::vec2 p) { return Sdf::Circle(p, {x, f.eyeY}, lens); }, Hex(0xDDF3FF));
  }
}

}  // namespace

std::string WorkerLooks::PictureName(std::size_t look, std::size_t palette) {
  // Held to the list the same way as in Draw, so a name and its picture agree for the same
  // indexes. Look 9 in palette 1 becomes look 3, "worker-goggles-nightshift".
  look = std::min(look, c_Looks.size() - 1);
  palette = std::min(palette, c_Palettes.size() - 1);
  return "worker-" + std::string(c_Looks[look]) + "-" + std::string(c_Palettes[palette]);
}

std::vector<std::string> WorkerLooks::PictureNames() {
  std::vector<std::string> names;
  for (std::size_t palette = 0; palette < c_Palettes.size(); ++palette) {
    // A picture's place in the list is palette * 4 + look: the cap in the second palette is number
    // 1 * 4 + 2 = 6.
    for (std::size_t look = 0; look < c_Looks.size(); ++look) names.push_back(PictureName(look, palette));
  }
  return names;
}

platform::Image WorkerLooks::Draw(std::size_t look, std::size_t palette, int size) {
  // Must come before the colour lookup, which does not check its indexes. c_Colours therefore
  // needs a row for each entry of c_Palettes and a column for each entry of c_Looks.
  look = std::min(look, c_Looks.size() - 1);
  palette = std::min(palette, c_Palettes.size() - 1);
  // A zero or negative size becomes 8, and 5000 becomes 1024.
  size = std::clamp(size, 8, 1024);
  platform::Image image(size, size);
  platform::ShapePainter painter(image);
  const Frame f = FrameFor(size);
  const Colours& colours = c_Colours[palette][look];
  DrawBody(painter, f, colours);
  // The cases follow the order of c_Looks, with the default taking index 3, the goggles.
  // Reordering or extending that list means changing these cases and the colour table with it.
  switch (look) {
    case 0:
      DrawHardHat(painter, f, colours);
      DrawEyes(painter, f);
      break;
    case 1:
      DrawBeanie(painter, f, colours);
      DrawEyes(painter, f);
      break;
    case 2:
      DrawCap(painter, f, colours);
      DrawEyes(painter, f);
      break;
    default:
      DrawGoggles(painter, f, colours);
      // Slightly smaller eyes leave more of the lens visible around them.
      DrawEyes(painter, f, 0.04f);
      break;
  }
  return image;
}

void WorkerLooks::AddTo(platform::TextureLibrary& textures) {
  // Clamping keeps filtered samples at a picture's edge from picking up the opposite edge.
  constexpr platform::TextureSampling c_Smooth{platform::TextureFilter::LINEAR, platform::TextureWrap::CLAMP, true};
  for (std::size_t palette = 0; palette < c_Palettes.size(); ++palette) {
    for (std::size_t look = 0; look < c_Looks.size(); ++look) {
      // Name and picture come from the same pair of indexes; Draw's default size applies.
      textures.Add(PictureName(look, palette), Draw(look, palette), c_Smooth);
    }
  }
}
