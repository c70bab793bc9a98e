/// @file Generator sets: uniform draws among the live templates of a list.
#include "level/terrain/GeneratorSet.h"

#include "level/terrain/Generator2D.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>

// Keeps four lists of terrain templates and clones a random one on request. Loading turns a path
// that fails into an empty entry, validation logs loaded templates without a generator, and
// drawing passes over both kinds, so list indices stay as authored. The Get and Has methods share
// the IsLive test, so a Has that is true means the matching Get has something to draw from.
REGISTER_DATA_ASSET(GeneratorSet);

nlohmann::json platform::FieldTraits<GeneratorTemplate>::ToJson(const GeneratorTemplate& value,
                                                                const FieldContext& ctx) {
  return platform::FieldTraits<TemplateAsset>::ToJson(value, ctx);
}

// Gives false only when the load fails on JSON that is not a string, and value is then left
// untouched.
bool platform::FieldTraits<GeneratorTemplate>::FromJson(const nlohmann::json& json,
                                                        GeneratorTemplate& value,
                                                        const FieldContext& ctx,
                                                        std::string& error) {
  TemplateAsset loaded;
  if (!platform::FieldTraits<TemplateAsset>::FromJson(json, loaded, ctx, error)) {
    if (!json.is_string()) return false;
    // A missing template is one bad entry: the list keeps its other templates.
    platform::Log::Error("{} {}; the entry is left empty", ctx.Path(), error);
    // The call reports success from here, so the message must not linger in the caller's error.
    error.clear();
    value = GeneratorTemplate();
    return true;
  }
  value = GeneratorTemplate(loaded.m_Object, loaded.m_Path);
  return true;
}

void GeneratorSet::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Floors", m_Floors);
  fields.Add("m_Walls", m_Walls);
  fields.Add("m_Platforms", m_Platforms);
  fields.Add("m_Ceilings", m_Ceilings);
}

void GeneratorSet::OnValidate() {
  const auto check = [this](const std::vector<GeneratorTemplate>& entries, const char* name) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const GeneratorTemplate& entry = entries[i];
      // An empty entry is passed over here; only a loaded template without a generator is logged.
      if (entry && !IsLive(entry)) {
        platform::Log::Error("{}: {}[{}] '{}' holds no terrain generator on its root; it is never "
                             "drawn",
                             GetPath(), name, i, entry.m_Path);
      }
    }
  };
  check(m_Floors, "m_Floors");
  check(m_Walls, "m_Walls");
  check(m_Platforms, "m_Platforms");
  check(m_Ceilings, "m_Ceilings");
}

bool GeneratorSet::IsLive(const TemplateAsset& entry) {
  // The entry is tested first, so an empty one is not dereferenced.
  return entry && entry.Get()->GetComponent<Generator2D>() != nullptr;
}

platform::SceneObject* GeneratorSet::Draw(const std::vector<GeneratorTemplate>& entries,
                                          const char* listName) {
  // Holds indices into entries, not templates: with only entry 1 of 4 empty, live is 0, 2, 3, and
  // a draw of 1 sets random to 2.
  std::vector<int> live;
  live.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (IsLive(entries[i])) live.push_back(static_cast<int>(i));
  }
  if (live.empty()) {
    platform::Log::Error("{}: {} holds no live generator template; nothing is made", GetPath(),
                         listName);
    random = -1;
    return nullptr;
  }
  // The upper bound of Range is exclusive, so the result is a valid index into live; that relies
  // on the empty check above.
  random = live[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(live.size())))];
  const platform::SceneObject& original = *entries[static_cast<std::size_t>(random)].Get();
  return platform::Instantiate(original, glm::vec3(0.0f), original.transform().localRotation());
}

platform::SceneObject* GeneratorSet::GetFloor() {
  return Draw(m_Floors, "m_Floors");
}
platform::SceneObject* GeneratorSet::GetWall() {
  return Draw(m_Walls, "m_Walls");
}
platform::SceneObject* GeneratorSet::GetPlatform() {
  return Draw(m_Platforms, "m_Platforms");
}
platform::SceneObject* GeneratorSet::GetCeiling() {
  return Draw(m_Ceilings, "m_Ceilings");
}

namespace {
// Tests the entries anew on each call and stops at the first live one, without drawing or touching
// random.
bool AnyLiveTemplate(const std::vector<GeneratorTemplate>& entries) {
  return std::any_of(entries.begin(), entries.end(), &GeneratorSet::IsLive);
}
}  // namespace

bool GeneratorSet::HasFloors() const {
  return AnyLiveTemplate(m_Floors);
}
bool GeneratorSet::HasWalls() const {
  return AnyLiveTemplate(m_Walls);
}
bool GeneratorSet::HasPlatforms() const {
  return AnyLiveTemplate(m_Platforms);
}
bool GeneratorSet::HasCeilings() const {
  return AnyLiveTemplate(m_Ceilings);
}
