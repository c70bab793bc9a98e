/// @file Material properties and their shader inputs.
#include "platform/render/material/Material.h"

#include "platform/assets/AssetRegistry.h"
#include "platform/log/Log.h"
#include "platform/render/components/RenderFields.h"

#include <algorithm>

namespace platform {

// Stores a material's inputs as a short ordered list of named, typed values and turns them into
// what a draw call sends. Setters go through Set, which finds or appends the entry, while getters
// go through the typed Find and fall back to a default. Texture scale and offset are packed into
// one extra vector entry beside the texture. Uniforms converts the value entries at the end, and
// OnValidate removes duplicate and unusable entries, since lookups stop at the first match.
REGISTER_DATA_ASSET(Material);

namespace {

// "u_Texture" gives "u_Texture_ST", the uniform the sprite vertex stage reads.
std::string TransformName(std::string_view texture) {
  return std::string(texture) + "_ST";
}

}  // namespace

// The handle is left out of the fields, which is why a picture bound by handle does not survive
// saving.
void MaterialProperty::DescribeFields(FieldList& fields) {
  fields.Add("name", name);
  fields.Add("type", type);
  fields.Add("value", value);
  fields.Add("texture", texture);
}

// Properties are copied by value, so later setters on the copy leave the original as it was.
// Texture handles come along too, and both materials then refer to the same picture.
std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(m_Shader);
  copy->m_Properties = m_Properties;
  return copy;
}

// A linear search, so the first entry of a name wins. The pointer goes stale once a property is
// added or removed, because both can move the vector's elements.
const MaterialProperty* Material::Find(std::string_view name) const {
  const auto it = std::find_if(m_Properties.begin(), m_Properties.end(),
                               [&](const MaterialProperty& p) { return p.name == name; });
  return it == m_Properties.end() ? nullptr : &*it;
}

// A name held under another type counts as missing: GetFloat on a COLOR property answers 0, not
// its red channel.
const MaterialProperty* Material::Find(std::string_view name, MaterialPropertyType type) const {
  const MaterialProperty* property = Find(name);
  return property != nullptr && property->type == type ? property : nullptr;
}

// Changing the type keeps the entry's place in the list, so the order of Uniforms stays stable.
// The old value stays as well, and the caller must overwrite it. Use the returned reference at
// once, since the next new property may reallocate the vector.
MaterialProperty& Material::Set(std::string_view name, MaterialPropertyType type) {
  auto it = std::find_if(m_Properties.begin(), m_Properties.end(),
                         [&](const MaterialProperty& p) { return p.name == name; });
  if (it == m_Properties.end()) {
    m_Properties.push_back(MaterialProperty{std::string(name), type, glm::vec4(0.0f), {}});
    return m_Properties.back();
  }
  it->type = type;
  return *it;
}

// Stored with straight alpha so that GetColor returns what was set; Uniforms does the
// premultiplying.
void Material::SetColor(std::string_view name, Color color) {
  Set(name, MaterialPropertyType::COLOR).value = {color.r, color.g, color.b, color.a};
}

void Material::SetFloat(std::string_view name, float value) {
  Set(name, MaterialPropertyType::FLOAT).value = {value, 0.0f, 0.0f, 0.0f};
}

void Material::SetVector(std::string_view name, glm::vec4 value) {
  Set(name, MaterialPropertyType::VECTOR).value = value;
}

void Material::SetTexture(std::string_view name, std::string libraryName) {
  MaterialProperty& property = Set(name, MaterialPropertyType::TEXTURE);
  property.value = glm::vec4(0.0f);
  property.texture = std::move(libraryName);
  // Drops a picture bound earlier by handle, which would otherwise win over the library name.
  property.handle = {};
}

void Material::SetTexture(std::string_view name, TextureHandle texture) {
  MaterialProperty& property = Set(name, MaterialPropertyType::TEXTURE);
  property.value = glm::vec4(0.0f);
  property.texture.clear();
  property.handle = texture;
}

void Material::Remove(std::string_view name) {
  std::erase_if(m_Properties, [&](const MaterialProperty& p) { return p.name == name; });
}

// The default (1, 1, 0, 0) is the identity: coordinates are multiplied by 1 and shifted by 0.
glm::vec4 Material::TextureTransform(std::string_view name) const {
  const MaterialProperty* st = Find(TransformName(name), MaterialPropertyType::VECTOR);
  return st != nullptr ? st->value : glm::vec4(1.0f, 1.0f, 0.0f, 0.0f);
}

// Reads the packed vector first so the scale survives. From nothing, an offset of (0.25, 0) stores
// (1, 1, 0.25, 0); a later scale of (2, 2) makes it (2, 2, 0.25, 0).
void Material::SetTextureOffset(std::string_view name, glm::vec2 offset) {
  const glm::vec4 st = TextureTransform(name);
  SetVector(TransformName(name), glm::vec4(st.x, st.y, offset.x, offset.y));
}

void Material::SetTextureScale(std::string_view name, glm::vec2 scale) {
  const glm::vec4 st = TextureTransform(name);
  SetVector(TransformName(name), glm::vec4(scale.x, scale.y, st.z, st.w));
}

Color Material::GetColor(std::string_view name) const {
  const MaterialProperty* p = Find(name, MaterialPropertyType::COLOR);
  return p != nullptr ? Color(p->value.x, p->value.y, p->value.z, p->value.w) : Color::White();
}

float Material::GetFloat(std::string_view name) const {
  const MaterialProperty* p = Find(name, MaterialPropertyType::FLOAT);
  return p != nullptr ? p->value.x : 0.0f;
}

glm::vec4 Material::GetVector(std::string_view name) const {
  const MaterialProperty* p = Find(name, MaterialPropertyType::VECTOR);
  return p != nullptr ? p->value : glm::vec4(0.0f);
}

std::string Material::GetTexture(std::string_view name) const {
  const MaterialProperty* p = Find(name, MaterialPropertyType::TEXTURE);
  return p != nullptr ? p->texture : std::string();
}

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
  const glm::vec4 st = TextureTransform(name);
  return {st.z, st.w};
}

glm::vec2 Material::GetTextureScale(std::string_view name) const {
  const glm::vec4 st = TextureTransform(name);
  return {st.x, st.y};
}

UniformSet Material::Uniforms() const {
  UniformSet uniforms;
  for (const MaterialProperty& p : m_Properties) {
    switch (p.type) {
      case MaterialPropertyType::COLOR:
        // Premultiplies on the way out: (1, 0.5, 0, 0.5) is sent as (0.5, 0.25, 0, 0.5).
        uniforms.push_back({p.name, glm::vec4(glm::vec3(p.value) * p.value.w, p.value.w)});
        break;
      case MaterialPropertyType::FLOAT:
        // A file may fill all four numbers of a Float property; those after x are sent as zero.
        uniforms.push_back({p.name, glm::vec4(p.value.x, 0.0f, 0.0f, 0.0f)});
        break;
      case MaterialPropertyType::VECTOR:
        uniforms.push_back({p.name, p.value});
        break;
      case MaterialPropertyType::TEXTURE:
        break;
    }
  }
  return uniforms;
}

void Material::DescribeFields(FieldList& fields) {
  fields.Add("m_Shader", m_Shader);
  fields.Add("m_Properties", m_Properties);
}

// A duplicate must go because Uniforms would send both entries while getters and setters reach the
// first alone, so a change could be overridden by the stale second value.
void Material::OnValidate() {
  std::vector<std::string> seen;
  std::erase_if(m_Properties, [&](const MaterialProperty& p) {
    if (std::find(seen.begin(), seen.end(), p.name) != seen.end()) {
      Log::Error("Material '{}': property '{}' is given twice; the first is kept", GetPath(),
                 p.name);
      return true;
    }
    seen.push_back(p.name);
    if (p.name.empty()) {
      Log::Error("Material '{}': m_Properties has a property without a name; it is dropped",
                 GetPath());
      return true;
    }
    // A texture bound by handle has an empty name and is still valid, so both must be missing
    // before it is dropped.
    if (p.type == MaterialPropertyType::TEXTURE && p.texture.empty() && !p.handle) {
      Log::Error("Material '{}': texture property '{}' names no picture; it is dropped", GetPath(),
                 p.name);
      return true;
    }
    return false;
  });
}

}  // namespace platform
