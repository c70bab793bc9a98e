/// @file WorkerLooks: the workers' pictures, drawn by code at start-up.
#pragma once

#include "platform/render/texture/Image.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TextureLibrary;
}

/// Every worker picture: four looks (what the worker wears on its head) in three palettes (the
/// worker skins). Each is a rounded capsule with two dot eyes facing right, as the workers'
/// facing rule expects (the sprite is mirrored to face left), feet at the bottom edge. Pictures
/// are named "worker-<look>-<palette>", e.g. "worker-hardhat-crew".
class WorkerLooks {
 public:
  /// What a worker wears, by template: its m_Index picks the same place in a skin's list.
  static constexpr std::array<std::string_view, 4> c_Looks = {"hardhat", "beanie", "cap", "goggles"};
  /// The palettes: the default crew, and the two shop skins.
  static constexpr std::array<std::string_view, 3> c_Palettes = {"crew", "nightshift", "mint"};
  /// Side of each picture, pixels.
  static constexpr int c_Size = 128;

  /// "worker-<look>-<palette>".
  static std::string PictureName(std::size_t look, std::size_t palette);
  /// Every picture's name, looks within palettes.
  static std::vector<std::string> PictureNames();
  /// Draws one picture; indexes past the lists are held to the last entry.
  static platform::Image Draw(std::size_t look, std::size_t palette, int size = c_Size);
  /// Uploads every picture into `textures`.
  static void AddTo(platform::TextureLibrary& textures);
};
