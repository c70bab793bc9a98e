/// @file Component fields for the inspector: read through the field list, written as JSON.
#include "platform/debug/panel/FieldSource.h"

#include "platform/scene/ComponentRegistry.h"

#include <fmt/format.h>

namespace platform {
namespace {

// Gives the inspector access to a component's fields through a Ref that is looked up again on each
// call, so a destroyed component yields no fields and ignores writes. Reading enumerates the field
// list; writing wraps one value in a JSON object and applies it through the same list. Describe
// and EditPlace build the text that tells a warning's reader which object was edited.
std::string Describe(const Component& component) {
  const std::string type = ComponentRegistry::NameOf(component);
  return fmt::format("{} [{}]", component.gameObject().GetName(), type.empty() ? "?" : type);
}

class ComponentFieldSource final : public FieldSource {
 public:
  explicit ComponentFieldSource(Component& component) : m_Component(component) {}

  bool Alive() const override { return static_cast<bool>(m_Component); }

  std::vector<FieldInfo> Fields() override {
    Component* component = m_Component.Get();
    return component != nullptr ? FieldList::Enumerate(*component) : std::vector<FieldInfo>{};
  }

  void Write(std::string_view field, const nlohmann::json& value) override {
    Component* component = m_Component.Get();
    if (component == nullptr) return;
    // Holds just the edited field, so the patch names no other field of the component.
    nlohmann::json patch = nlohmann::json::object();
    patch[std::string(field)] = value;
    RefIds ids;
    const std::string where = detail::EditPlace(Describe(*component));
    FieldList::FromJson(*component, patch, FieldContext::ForJson(ids, where));
    // Must follow FromJson, so that the component checks itself with the new value in place.
    component->OnValidate();
  }

 private:
  Ref<Component> m_Component;
};

}  // namespace

std::string detail::EditPlace(std::string_view owner) {
  return fmt::format("debug inspector, {}", owner);
}

std::unique_ptr<FieldSource> FieldSource::ForComponent(Component& component) {
  return std::make_unique<ComponentFieldSource>(component);
}

}  // namespace platform
