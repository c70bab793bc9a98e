/// @file The base of every component that draws into the world: sorting and the list of what
/// is currently visible.
#pragma once

#include "platform/render/components/RenderContext.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

/// Draws itself when enabled on an active object. Painted by sorting layer, then order in layer,
/// then distance from the camera; equal keys paint in creation order.
class Renderer : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  /// Derived types call this first, then add their own fields.
  void DescribeFields(FieldList& fields) override;

  /// Adds this renderer's geometry for one camera.
  virtual void Submit(RenderContext& context) = 0;

  /// Every renderer enabled on an active object, in creation order.
  static const std::vector<Renderer*>& Visible() { return s_Visible; }

  /// The material shared with every renderer given it (null: the sprite shader, no properties).
  /// Changing it changes all of them.
  const std::shared_ptr<Material>& sharedMaterial() const { return m_Material; }
  /// Draws with `material` from now on, dropping this renderer's own copy.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  /// This renderer's own material, copied from the shared one (or a fresh sprite material) the
  /// first time it is asked for, so changing it touches no other renderer. Not saved: a template
  /// keeps naming the shared material.
  Material& material();
  /// What it draws with: its own copy once made, else the shared material (may be null).
  const Material* activeMaterial() const;
  bool HasOwnMaterial() const { return m_OwnMaterial != nullptr; }

  std::string m_SortingLayerName = "Default";
  int m_SortingOrder = 0;

 protected:
  /// Derived types call this on each draw state they submit.
  void ApplyMaterial(const RenderContext& context, DrawState& state) const {
    context.ApplyMaterial(activeMaterial(), state);
  }

 private:
  std::shared_ptr<Material> m_Material;
  std::shared_ptr<Material> m_OwnMaterial;

  static inline std::vector<Renderer*> s_Visible;
};

}  // namespace platform
