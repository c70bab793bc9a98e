/// @file Materials: a shader by name and the named values it reads.
#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/math/Color.h"
#include "platform/render/device/DrawList.h"
#include "platform/render/material/MaterialProperty.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// How a renderer's drawing is shaded: a shader from the shader library and its inputs. Loaded
/// from `assets/` by path (type "Material") or made in code, and shared by every renderer given
/// it; Renderer::material() gives one renderer a copy of its own.
///
/// Every property reaches the shader under its own name ("_DarkColor" sets `uniform vec4
/// _DarkColor`). Texture properties bind to the unit whose sampler the shader gives that name
/// (ShaderSource::samplers; for the sprite shader "u_Texture", unit 0, which replaces the
/// renderer's own picture, and "u_Mask", unit 1). A texture's offset and scale are the VECTOR
/// property "<name>_ST" = (scale.x, scale.y, offset.x, offset.y), which the sprite shader
/// applies to its coordinates (repeating pictures tile and scroll with it). Getting a property
/// that is missing (or of another type) answers the default shown.
class Material : public DataAsset {
 public:
  Material() = default;
  explicit Material(std::string shader) : m_Shader(std::move(shader)) {}

  /// The same shader and properties, tied to no file: the start of a renderer's own copy.
  std::shared_ptr<Material> Clone() const;

  const std::string& shader() const { return m_Shader; }
  void SetShader(std::string name) { m_Shader = std::move(name); }

  void SetColor(std::string_view name, Color color);
  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, glm::vec4 value);
  void SetVector(std::string_view name, glm::vec2 value) { SetVector(name, {value, 0.0f, 0.0f}); }
  void SetTexture(std::string_view name, std::string libraryName);
  /// Binds a picture that is not in the library (a camera's render target); not saved.
  void SetTexture(std::string_view name, TextureHandle texture);
  void SetTextureOffset(std::string_view name, glm::vec2 offset);
  void SetTextureScale(std::string_view name, glm::vec2 scale);
  /// Drops the property of that name (of any type); nothing when there is none.
  void Remove(std::string_view name);

  /// White when missing.
  Color GetColor(std::string_view name) const;
  /// 0 when missing.
  float GetFloat(std::string_view name) const;
  /// Zero when missing.
  glm::vec4 GetVector(std::string_view name) const;
  /// "" when missing.
  std::string GetTexture(std::string_view name) const;
  /// The texture property of that name, or null.
  const MaterialProperty* FindTexture(std::string_view name) const {
    return Find(name, MaterialPropertyType::TEXTURE);
  }
  /// (0, 0) and (1, 1) when never set.
  glm::vec2 GetTextureOffset(std::string_view name) const;
  glm::vec2 GetTextureScale(std::string_view name) const;

  bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
  const std::vector<MaterialProperty>& properties() const { return m_Properties; }

  /// Every value property as a shader input, in the order they were first set (textures left
  /// out: they bind to units, not uniforms).
  UniformSet Uniforms() const;

  void DescribeFields(FieldList& fields) override;
  /// Reports properties without a name or a texture without a picture name, and drops them.
  void OnValidate() override;

  /// The sprite shader's main picture, whose "_ST" the sprite shader reads.
  static constexpr const char* c_MainTexture = "u_Texture";

  friend bool operator==(const Material& a, const Material& b) {
    return a.m_Shader == b.m_Shader && a.m_Properties == b.m_Properties;
  }

 private:
  const MaterialProperty* Find(std::string_view name, MaterialPropertyType type) const;
  const MaterialProperty* Find(std::string_view name) const;
  MaterialProperty& Set(std::string_view name, MaterialPropertyType type);
  glm::vec4 TextureTransform(std::string_view name) const;

  /// Name in the shader library; "sprite" is the built-in texture-times-colour shader.
  std::string m_Shader = "sprite";
  std::vector<MaterialProperty> m_Properties;
};

}  // namespace platform
