/// @file The game's pictures, drawn by code at start-up: flat vector shapes, soft edges, round
/// corners.
#pragma once

#include "platform/math/Color.h"
#include "platform/render/texture/Image.h"

namespace platform {

/// Colours of a structure node picture. The defaults are light greys so a tint colours it.
struct NodeStyle {
  Color body{0.93f, 0.93f, 0.94f, 1.0f};
  Color rim{0.58f, 0.58f, 0.62f, 1.0f};
  Color highlight{1.0f, 1.0f, 1.0f, 0.85f};

  /// Cool steel grey: a node frozen in place.
  static NodeStyle Frozen();
  /// Gold: a node of the goal.
  static NodeStyle Goal();
  /// Pale and bright: a node that lights up a dark level.
  static NodeStyle Light();
};

/// Colours across a link's line: a body between two rims. The default is white so the line's
/// colour (the stress ramp) tints it.
struct LinkStyle {
  Color body{1.0f, 1.0f, 1.0f, 1.0f};
  Color rim{0.78f, 0.78f, 0.80f, 1.0f};
  /// A soft glow instead of a solid bar: opaque in the middle, fading to nothing at the edges.
  bool glow = false;

  static LinkStyle Frozen();
  static LinkStyle Light();
  static LinkStyle Glow();
};

/// Colours of a worker picture: a tintable body and dark eyes.
struct WorkerStyle {
  Color body{0.95f, 0.95f, 0.95f, 1.0f};
  Color shade{0.80f, 0.80f, 0.82f, 1.0f};
  Color eyes{0.13f, 0.13f, 0.17f, 1.0f};
};

/// Makes pictures in memory (premultiplied, transparent outside the shape). Plain shapes and icons
/// are white so a sprite's colour tints them; the coin carries its own gold.
class TextureFactory {
 public:
  /// A 1x1 opaque white pixel: the picture of untextured quads, lines and meshes.
  static Image WhitePixel();
  /// A filled disc touching the picture's edges.
  static Image Disc(int size);
  /// A ring of the given thickness in pixels, its outer edge touching the picture's edges.
  static Image Ring(int size, float thickness);
  /// A rounded box for 9-slice drawing; its slice border is `radius` (+1 px) on every side.
  static Image RoundedBox(int size, float radius);
  /// Top to bottom (or left to right), `length` pixels long and 2 wide (or high).
  static Image VerticalGradient(int length, Color top, Color bottom);
  static Image HorizontalGradient(int length, Color left, Color right);
  /// A black blob fading to nothing at the edges, darkest (`strength` alpha) in the middle.
  static Image ShadowBlob(int size, float strength = 0.6f);
  /// A structure node: disc, darker rim (size/16 px wide), small highlight at the upper left.
  static Image Node(int size, const NodeStyle& style = {});
  /// The cross-section of a link's line, stretched along it: `width` pixels across (v) and 4
  /// along (u), soft at both edges. Round ends come from the line's caps.
  static Image Link(int width, const LinkStyle& style = {});
  /// A worker facing right: a rounded capsule with two dot eyes (flip the sprite to face left).
  static Image Worker(int size, const WorkerStyle& style = {});

  /// A seamless square of soft pebbles on near-white, for fills tiled in world space (terrain):
  /// tinted by the fill colour, it reads as one hue in two shades.
  static Image TerrainTile(int size);

  static Image Coin(int size);
  static Image Star(int size);
  static Image Lock(int size);
  /// Points right.
  static Image Arrow(int size);
  static Image Check(int size);
  static Image Cross(int size);

  /// Width of the node's rim in pixels at a picture size.
  static float NodeRimWidth(int size);
};

}  // namespace platform
