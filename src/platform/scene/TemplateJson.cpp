/*
 * Converts an object tree to JSON and back, in both directions using ids that are local to one
 * document. Writing numbers the whole tree first and then serialises it recursively, so a
 * reference can name an object that comes later. Reading builds objects and components first,
 * binding ids and queueing each component's "fields" value, then fills the queued fields once
 * every id is known. Bad content below the top level is logged with its path and skipped, so one
 * wrong entry does not stop the rest from loading. The queue points into the source JSON, which
 * therefore has to stay alive and unchanged until the second pass ends.
 */
#include "platform/scene/TemplateJson.h"

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace platform {
namespace {

using nlohmann::json;

// --- Writing -----------------------------------------------------------------------------------

void AssignIds(const SceneObject& object, RefIds& ids, int& next) {
  // Numbers run depth first: the object, its components, then its children. A root with a
  // Transform and one more component gets 1, 2 and 3, and its first child gets 4. The counter is
  // passed by reference so that it carries on across the recursion.
  ids.Assign(object.Handle(), next++);
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    ids.Assign(object.GetComponentAt(i).Handle(), next++);
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) AssignIds(object.GetChildAt(i), ids, next);
}

json WriteTransform(const Transform& transform, RefIds& ids) {
  // Vectors and quaternions hold no references, so a default context without the id table is
  // enough here.
  const FieldContext ctx;
  return {{"id", ids.Find(transform.Handle())},
          {"position", FieldTraits<glm::vec3>::ToJson(transform.localPosition(), ctx)},
          {"rotation", FieldTraits<glm::quat>::ToJson(transform.localRotation(), ctx)},
          {"scale", FieldTraits<glm::vec3>::ToJson(transform.localScale(), ctx)}};
}

// Needs ids filled by AssignIds for the whole tree beforehand. The path, such as "Ball/Arm", is
// only used in log messages.
json WriteObject(const SceneObject& object, RefIds& ids, const std::string& path) {
  json out = {
      {"name", object.GetName()},      {"id", ids.Find(object.Handle())},
      {"active", object.activeSelf()}, {"layer", object.GetLayer()},
      {"tag", object.GetTag()},        {"transform", WriteTransform(object.transform(), ids)}};
  json components = json::array();
  // Starts at 1 because component 0 is the Transform, which is already written under its own
  // "transform" key.
  for (std::size_t i = 1; i < object.ComponentCount(); ++i) {
    const Component& component = object.GetComponentAt(i);
    const std::string type = ComponentRegistry::NameOf(component);
    // Without a registered name the reader could not create the component again, so it is dropped
    // with a warning. Its number stays used, which leaves a gap in the written ids; the reader
    // does not need them to be consecutive.
    if (type.empty()) {
      Log::Warning("saving '{}': a component of an unregistered type is left out", path);
      continue;
    }
    const std::string where = fmt::format("saving {} [{}]", path, type);
    const FieldContext ctx = FieldContext::ForJson(ids, where);
    components.push_back({{"type", type},
                          {"id", ids.Find(component.Handle())},
                          {"enabled", component.enabled()},
                          {"fields", FieldList::ToJson(component, ctx)}});
  }
  out["components"] = std::move(components);
  json children = json::array();
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = object.GetChildAt(i);
    // List order is sibling order, and ReadChildren creates the children in the same order.
    children.push_back(WriteObject(child, ids, path + "/" + child.GetName()));
  }
  out["children"] = std::move(children);
  return out;
}

// --- Reading -----------------------------------------------------------------------------------

/// Reads a tree in two passes: first every object and component (binding ids), then every
/// component's fields, so Refs may name anything in the file, before or after them.
class TemplateReader {
 public:
  explicit TemplateReader(std::string_view source) : m_Source(source) {}

  // Expects a JSON object: FromJson checks this for the root and ReadChildren for each child. The
  // name is accepted as a key but not read here, because both callers need it earlier to create
  // the object.
  void ReadObject(const json& in, SceneObject& object, const std::string& path) {
    static constexpr std::array<std::string_view, 8> c_Keys = {
        "name", "id", "active", "layer", "tag", "transform", "components", "children"};
    for (const auto& [key, value] : in.items()) {
      // Unknown keys only cause a warning, so a misspelt key shows up in the log while the rest of
      // the object still loads.
      if (std::find(c_Keys.begin(), c_Keys.end(), key) == c_Keys.end()) {
        Warn(path, fmt::format("unknown key '{}' ignored", key));
      }
    }
    if (const auto it = in.find("active"); it != in.end()) {
      if (it->is_boolean())
        object.SetActive(it->get<bool>());
      else
        Warn(path, "'active' needs true or false");
    }
    if (const auto it = in.find("layer"); it != in.end()) {
      // The type test comes first because get<int>() throws on a value that is not a number, such
      // as a string.
      if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() <= 31) {
        object.SetLayer(it->get<int>());
      } else {
        Warn(path, "'layer' needs a whole number 0..31; kept 0");
      }
    }
    if (const auto it = in.find("tag"); it != in.end()) {
      if (it->is_string())
        object.SetTag(it->get<std::string>());
      else
        Warn(path, "'tag' needs a string");
    }
    // A null component marks the id as naming the object itself; transforms and components bind
    // both pointers.
    BindId(in, path, {&object, nullptr});
    if (const auto it = in.find("transform"); it != in.end())
      ReadTransform(*it, object.transform(), path);
    if (const auto it = in.find("components"); it != in.end()) ReadComponents(*it, object, path);
    if (const auto it = in.find("children"); it != in.end()) ReadChildren(*it, object, path);
  }

  /// Second pass: the fields of every component made in the first.
  void ReadFields() {
    // Runs in creation order, an object's components before those of its children. OnValidate
    // follows each component's own fields, so components later in the queue still hold their
    // defaults at that moment.
    for (const Pending& pending : m_Pending) {
      const FieldContext ctx = FieldContext::ForJson(m_Ids, pending.where);
      FieldList::FromJson(*pending.component, *pending.fields, ctx);
      pending.component->OnValidate();
    }
  }

 private:
  // The component belongs to the tree being built and fields points into the caller's JSON, so
  // neither is owned here. The location text is stored because the path is gone by the second
  // pass.
  struct Pending {
    Component* component;
    const json* fields;
    std::string where;
  };

  void Warn(const std::string& path, const std::string& what) const {
    Log::Warning("{}: {}: {}", m_Source, path, what);
  }

  void BindId(const json& in, const std::string& path, RefTarget target) {
    const auto it = in.find("id");
    // An id is optional; without one the item loads normally but no reference in the document can
    // name it.
    if (it == in.end()) return;
    if (!it->is_number_integer()) {
      Warn(path, "'id' needs a whole number");
      return;
    }
    // The first binding of an id wins. If two items both use 5, references to 5 reach the one read
    // first.
    if (!m_Ids.Bind(it->get<int>(), target)) {
      Warn(path, fmt::format("id {} is used twice; the first keeps it", it->get<int>()));
    }
  }

  void ReadTransform(const json& in, Transform& transform, const std::string& path) {
    if (!in.is_object()) {
      Warn(path, "'transform' needs an object");
      return;
    }
    BindId(in, path, {&transform.gameObject(), &transform});
    // Starting from the current values means a part that is missing or malformed keeps what the
    // new transform already had.
    glm::vec3 position = transform.localPosition();
    glm::quat rotation = transform.localRotation();
    glm::vec3 scale = transform.localScale();
    ReadPart(in, "position", position, path);
    ReadPart(in, "rotation", rotation, path);
    ReadPart(in, "scale", scale, path);
    for (const auto& [key, value] : in.items()) {
      if (key != "id" && key != "position" && key != "rotation" && key != "scale") {
        Warn(path, fmt::format("unknown transform key '{}' ignored", key));
      }
    }
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
  }

  template <class T>
  void ReadPart(const json& in, const char* key, T& value, const std::string& path) {
    const auto it = in.find(key);
    if (it == in.end()) return;
    // Parses into a copy, so a conversion that fails halfway cannot leave a partly changed value
    // behind.
    T parsed = value;
    std::string error;
    if (FieldTraits<T>::FromJson(*it, parsed, FieldContext{}, error)) {
      value = parsed;
    } else {
      Warn(path, fmt::format("transform '{}' {}; kept its default", key, error));
    }
  }

  void ReadComponents(const json& in, SceneObject& object, const std::string& path) {
    if (!in.is_array()) {
      Warn(path, "'components' needs a list");
      return;
    }
    for (const json& entry : in) {
      // Calling find before the is_object test is fine: nlohmann's find returns end() on a value
      // that is not an object, and the condition below then skips the entry.
      const auto type = entry.find("type");
      if (!entry.is_object() || type == entry.end() || !type->is_string()) {
        Warn(path, "a component needs an object with a \"type\"; skipped");
        continue;
      }
      const std::string name = type->get<std::string>();
      // The object already has its Transform, so an entry of this type would ask for a second one.
      if (name == "Transform") {
        Warn(path, "the Transform is given under \"transform\", not as a component; skipped");
        continue;
      }
      if (!ComponentRegistry::IsRegistered(name)) {
        Warn(path, fmt::format("unknown component type '{}' skipped", name));
        continue;
      }
      const std::string where = fmt::format("{}: {} [{}]", m_Source, path, name);
      Component* component = object.AddComponentByName(name);
      // No component means nothing to bind or queue, so the rest of the entry is passed over.
      if (component == nullptr) continue;
      BindId(entry, path, {&object, component});
      // Applied in the first pass, so the enabled flag is already set when the fields are read and
      // OnValidate runs.
      if (const auto enabled = entry.find("enabled"); enabled != entry.end()) {
        if (enabled->is_boolean())
          component->SetEnabled(enabled->get<bool>());
        else
          Warn(path, fmt::format("[{}] 'enabled' needs true or false", name));
      }
      for (const auto& [key, value] : entry.items()) {
        if (key != "type" && key != "id" && key != "enabled" && key != "fields") {
          Warn(path, fmt::format("[{}] unknown key '{}' ignored", name, key));
        }
      }
      if (const auto fields = entry.find("fields"); fields != entry.end()) {
        // Stores the address of the JSON value rather than a copy. The fields wait for ReadFields
        // because they may refer to ids that have not been bound yet.
        m_Pending.push_back({component, &*fields, where});
      }
    }
  }

  void ReadChildren(const json& in, SceneObject& object, const std::string& path) {
    if (!in.is_array()) {
      Warn(path, "'children' needs a list");
      return;
    }
    for (const json& entry : in) {
      if (!entry.is_object()) {
        Warn(path, "a child needs an object; skipped");
        continue;
      }
      const auto name = entry.find("name");
      // A missing or non-string name falls back to "Object", which then also appears in the path
      // of later warnings.
      const std::string childName =
          name != entry.end() && name->is_string() ? name->get<std::string>() : "Object";
      SceneObject* child = object.CreateChild(childName);
      ReadObject(entry, *child, path + "/" + childName);
    }
  }

  std::string_view m_Source;
  RefIds m_Ids;
  std::vector<Pending> m_Pending;
};

}  // namespace

// Only a top level that is not an object gives nullptr; other content problems still return a
// template. A root without a usable name takes the source name. ReadObject must finish the whole
// tree before ReadFields starts, or references to later items would not resolve.
std::shared_ptr<SceneObject> TemplateJson::FromJson(const nlohmann::json& json,
                                                    std::string_view sourceName) {
  if (!json.is_object()) {
    Log::Error("{}: a template needs a JSON object at the top", sourceName);
    return nullptr;
  }
  const auto name = json.find("name");
  const std::string rootName =
      name != json.end() && name->is_string() ? name->get<std::string>() : std::string(sourceName);
  std::shared_ptr<SceneObject> root = SceneObject::CreateTemplate(rootName);
  TemplateReader reader(sourceName);
  reader.ReadObject(json, *root, rootName);
  reader.ReadFields();
  return root;
}

nlohmann::json TemplateJson::ToJson(const SceneObject& root) {
  RefIds ids;
  int next = 1;
  // Must come before WriteObject, which looks up an id for each item and may meet a reference to
  // one it has not written yet.
  AssignIds(root, ids, next);
  return WriteObject(root, ids, root.GetName());
}

}  // namespace platform
