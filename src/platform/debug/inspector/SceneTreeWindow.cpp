/// @file Scene tree and component fields drawn with ImGui.
#include "platform/debug/inspector/SceneTreeWindow.h"

#include "platform/debug/DeferredChanges.h"
#include "platform/debug/panel/FieldSource.h"
#include "platform/debug/panel/FieldWidgetView.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <fmt/format.h>
#include <imgui.h>

#include <typeinfo>

namespace platform {
namespace {

// Shows the active scene, and the persistent one when it has roots, as a tree of objects,
// components and fields read afresh each frame. DrawScene goes over the roots, DrawObject recurses
// into children, and DrawComponent lists the fields. Checkbox and field edits are only queued in
// DeferredChanges during the walk, and take effect when the caller applies them.
std::string TypeNameOf(const Component& component) {
  const std::string name = ComponentRegistry::NameOf(component);
  if (!name.empty()) return name;
  if (dynamic_cast<const Transform*>(&component) != nullptr) return "Transform";
  return typeid(component).name();
}

void DrawComponent(Component& component, DeferredChanges& changes) {
  // ImGui hides the text after ## but hashes it, so two components of one type, such as ids 7 and
  // 9, open and close separately.
  const std::string label = fmt::format("{}##c{}", TypeNameOf(component), component.Id());
  const bool open = ImGui::TreeNode(label.c_str());
  const bool isTransform = dynamic_cast<const Transform*>(&component) != nullptr;
  if (!isTransform) {
    ImGui::SameLine();
    bool enabled = component.enabled();
    // The checkbox label is the same for each component, and a closed tree node adds no ID scope,
    // so the address tells them apart.
    ImGui::PushID(&component);
    if (ImGui::Checkbox("##enabled", &enabled)) {
      // The reference is resolved when the change runs, because an earlier change may have
      // destroyed the component by then.
      Ref<Component> target(component);
      changes.Add([target, enabled] {
        if (Component* c = target.Get()) c->SetEnabled(enabled);
      });
    }
    ImGui::PopID();
  }
  // TreeNode pushes only when open, so a closed node must skip TreePop.
  if (!open) return;
  const std::shared_ptr<FieldSource> source = FieldSource::ForComponent(component);
  DrawFieldWidgets(MakeFieldWidgets(source->Fields()),
                   [&](const std::string& field, nlohmann::json value) {
                     // Capturing the shared pointer keeps the source alive after this function
                     // returns.
                     changes.Add([source, field, value = std::move(value)] {
                       source->Write(field, value);  // does nothing once the component is gone
                     });
                   });
  ImGui::TreePop();
}

void DrawObject(SceneObject& object, DeferredChanges& changes) {
  if (object.IsDestroyed()) return;
  const std::string label = fmt::format("{}##o{}", object.GetName(), object.Id());
  const bool dim = !object.activeInHierarchy();
  if (dim) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
  const bool open = ImGui::TreeNode(label.c_str());
  // Popped straight after the label so the dimming does not spread to the rows below.
  if (dim) ImGui::PopStyleColor();
  ImGui::SameLine();
  bool active = object.activeSelf();
  ImGui::PushID(&object);
  if (ImGui::Checkbox("##active", &active)) {
    Ref<SceneObject> target(object);
    changes.Add([target, active] {
      if (SceneObject* o = target.Get()) o->SetActive(active);
    });
  }
  ImGui::PopID();
  if (!open) return;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    DrawComponent(object.GetComponentAt(i), changes);
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) DrawObject(object.GetChildAt(i), changes);
  ImGui::TreePop();
}

void DrawScene(Scene& scene, const char* title, DeferredChanges& changes) {
  // Only the part from ### on forms the ID, so the header keeps its open state when the scene name
  // or root count changes.
  const std::string header =
      fmt::format("{} '{}' ({} roots)###{}", title, scene.GetName(), scene.rootCount(), title);
  if (!ImGui::CollapsingHeader(header.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) return;
  for (SceneObject* root : scene.GetRootObjects()) DrawObject(*root, changes);
}

}  // namespace

void DrawSceneTree(DeferredChanges& changes) {
  ImGui::Text("Live objects: %zu", SceneManager::LiveObjectCount());
  DrawScene(SceneManager::GetActiveScene(), "Scene", changes);
  Scene& persistent = SceneManager::GetPersistentScene();
  if (persistent.rootCount() > 0) DrawScene(persistent, "Kept across loads", changes);
}

}  // namespace platform
