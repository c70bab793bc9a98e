/// @file GenerationView: the designed size from the camera template.
#include "level/generation/GenerationView.h"

#include "platform/assets/Resources.h"
#include "platform/log/Log.h"

#include <optional>

namespace {

// The template's camera fields, read from the file itself: loading the template would need the
// camera's behaviours, which live in a folder above the level.
std::optional<float> ReadDesignedSize() {
  const std::optional<nlohmann::json> file = platform::Resources::ReadJson(GenerationView::c_CameraTemplate);
  if (!file || !file->is_object()) return std::nullopt;
  const auto components = file->find("components");
  if (components == file->end() || !components->is_array()) return std::nullopt;
  for (const nlohmann::json& component : *components) {
    if (!component.is_object() || component.value("type", std::string()) != "Camera") continue;
    const auto fields = component.find("fields");
    if (fields == component.end() || !fields->is_object()) return std::nullopt;
    const auto size = fields->find("m_OrthographicSize");
    if (size == fields->end() || !size->is_number()) return std::nullopt;
    const float value = size->get<float>();
    if (!(value > 0.0f && value < 1e6f)) return std::nullopt;
    return value;
  }
  return std::nullopt;
}

}  // namespace

float GenerationView::DesignedOrthographicSize() {
  static const float s_Size = [] {
    if (const std::optional<float> size = ReadDesignedSize()) return *size;
    platform::Log::Warning("The camera template '{}' gives no designed orthographic size; levels are laid out for size {}",
                           c_CameraTemplate, c_FallbackOrthographicSize);
    return c_FallbackOrthographicSize;
  }();
  return s_Size;
}

float GenerationView::HalfWidth() { return DesignedOrthographicSize() * c_ReferenceAspect; }
