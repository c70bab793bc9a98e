/// @file SkinStructureItemConfig: a structure skin of the shop, the look of nodes and links.
#pragma once

#include "packages/shop/Item.h"
#include "packages/shop/ItemConfig.h"
#include "platform/render/material/Material.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

/// The look of every link of a skin: the line's material (its main texture is the link
/// picture) and how that texture runs along the line.
struct LinkConfig {
  std::shared_ptr<platform::Material> material;
  /// 0 stretches the texture once along the link; any other value repeats it.
  int mode = 0;

  void DescribeFields(platform::FieldList& fields);
};

/// A structure skin: the node picture and size, and the link look.
class SkinStructureItemConfig : public Korvan::Shop::ItemConfig {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  /// The structure skin an item carries, or null (no item, or an item of another kind).
  static const SkinStructureItemConfig* Of(const Korvan::Shop::Item* item) {
    return item != nullptr ? dynamic_cast<const SkinStructureItemConfig*>(item->config.get()) : nullptr;
  }

  /// Picture name of every node.
  std::string nodeSprite = "node";
  LinkConfig linkConfig;
  /// Drawn size of a node's picture, in units.
  glm::vec2 m_NodeSize{0.82f, 0.82f};
};
