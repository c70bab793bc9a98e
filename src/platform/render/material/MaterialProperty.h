/// @file One named value of a material: a colour, a number, a vector or a picture's name.
#pragma once

#include "platform/render/device/RenderTypes.h"
#include "platform/scene/FieldTraits.h"

#include <glm/vec4.hpp>

#include <string>
#include <utility>

namespace platform {

class FieldList;

/// COLOR values are straight-alpha in the file and reach the shader premultiplied, like every
/// colour of the renderer; FLOAT uses x; VECTOR all four; TEXTURE names a library picture.
enum class MaterialPropertyType { COLOR, FLOAT, VECTOR, TEXTURE };

template <>
struct EnumNames<MaterialPropertyType> {
  static constexpr std::pair<MaterialPropertyType, const char*> c_Values[] = {
      {MaterialPropertyType::COLOR, "Color"},
      {MaterialPropertyType::FLOAT, "Float"},
      {MaterialPropertyType::VECTOR, "Vector"},
      {MaterialPropertyType::TEXTURE, "Texture"}};
};

/// A property as a material file writes it: {"name": "u_Tint", "type": "Color", "value": [...]}.
struct MaterialProperty {
  std::string name;
  MaterialPropertyType type = MaterialPropertyType::FLOAT;
  glm::vec4 value{0.0f};
  /// Picture name in the texture library (TEXTURE only).
  std::string texture;
  /// A picture that is not in the library (a camera's render target), bound instead of
  /// `texture`; set in code, never saved.
  TextureHandle handle{};

  void DescribeFields(FieldList& fields);
  friend bool operator==(const MaterialProperty&, const MaterialProperty&) = default;
};

}  // namespace platform
