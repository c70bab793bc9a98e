/*
 * Holds the parts of a field visit that need no template: the wording of warnings, and the JSON
 * readers for float lists and quaternions. A reader returns false with an error fragment such as
 * "needs numbers, element 1 is not one"; FieldList::Add hands it to WarnBadValue, which puts the
 * path and field name in front.
 */
#include "platform/scene/FieldList.h"

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"

#include <algorithm>

namespace platform {

std::string FieldContext::Path() const {
  std::vector<const FieldContext*> chain;
  // Collects from the innermost context outwards and stops before the root, which has no outer and
  // names no field. The links are plain pointers to the enclosing calls' contexts, so a path can
  // only be built while the visit is running. Names come out innermost first, hence the reversed
  // loop below.
  for (const FieldContext* at = this; at != nullptr && at->outer != nullptr; at = at->outer) {
    chain.push_back(at);
  }
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if ((*it)->index >= 0) {
      path += fmt::format("[{}]", (*it)->index);
    } else {
      if (!path.empty()) path += '.';
      path += (*it)->field;
    }
  }
  if (where.empty()) return path;
  return path.empty() ? std::string(where) : fmt::format("{}: {}", where, path);
}

namespace {
std::string Prefix(const FieldContext& context) {
  const std::string where = context.Path();
  return where.empty() ? where : where + ": ";
}
}  // namespace

void FieldList::WarnBadValue(std::string_view name, const std::string& error) const {
  if (name.empty()) {
    Log::Warning("{}fields {}; kept the defaults", Prefix(m_Context), error);
    return;
  }
  Log::Warning("{}field '{}' {}; kept its default", Prefix(m_Context), name, error);
}

void FieldList::WarnUnknownKeys() const {
  // nlohmann::json objects iterate in key order, so the warnings come in a stable order.
  for (const auto& [key, value] : m_In->items()) {
    // Add records a name in m_Seen even when the JSON lacks it, so this has to run after
    // DescribeFields; before it, every key would look unknown.
    if (std::find(m_Seen.begin(), m_Seen.end(), key) != m_Seen.end()) continue;
    Log::Warning("{}unknown field '{}' ignored", Prefix(m_Context), key);
  }
}

void FieldList::ReportCopyMismatch(std::string_view name) const {
  Log::Error("cloning: field '{}' does not match the original's field list; not copied", name);
  assert(false && "DescribeFields must list the same fields every time");
}

namespace detail {

bool FloatsFromJson(const nlohmann::json& json, float* out, std::size_t minCount, std::size_t count,
                    std::string& error) {
  // A vec3 passes 2 and 3, so [1, 2] is accepted and out[2] keeps the 0 its caller put there.
  if (!json.is_array() || json.size() < minCount || json.size() > count) {
    error = minCount == count ? fmt::format("needs a list of {} numbers", count)
                              : fmt::format("needs a list of {} to {} numbers", minCount, count);
    return false;
  }
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (!json[i].is_number()) {
      error = fmt::format("needs numbers, element {} is not one", i);
      return false;
    }
    out[i] = json[i].get<float>();
  }
  return true;
}

std::string DescribeRefTarget(const SceneObject* object, const Component* component) {
  if (component != nullptr) {
    const std::string type = ComponentRegistry::NameOf(*component);
    return fmt::format("{} [{}]", component->gameObject().GetName(), type.empty() ? "?" : type);
  }
  return object != nullptr ? object->GetName() : std::string();
}

void WarnRefOutsideTree(const FieldContext& ctx) {
  Log::Warning("{}: refers to something outside the saved tree; saved as null", ctx.Path());
}

}  // namespace detail

bool FieldTraits<glm::quat>::FromJson(const nlohmann::json& json, glm::quat& value,
                                      const FieldContext&, std::string& error) {
  if (json.is_number()) {
    value = glm::angleAxis(glm::radians(json.get<float>()), glm::vec3(0.0f, 0.0f, 1.0f));
    return true;
  }
  float parts[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  if (!detail::FloatsFromJson(json, parts, 4, 4, error)) {
    error = "needs [x, y, z, w] or degrees about z";
    return false;
  }
  // The glm::quat constructor takes w first, while the JSON order is x, y, z, w.
  const glm::quat q(parts[3], parts[0], parts[1], parts[2]);
  // Too short to give a rotation. Longer input is scaled to unit length: [0, 0, 0, 2] loads as [0,
  // 0, 0, 1].
  if (glm::length(q) < 1e-6f) {
    error = "is a zero quaternion";
    return false;
  }
  value = glm::normalize(q);
  return true;
}

}  // namespace platform
