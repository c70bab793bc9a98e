/// @file GeneratorSet: the terrain generator templates a level composer clones from.
#pragma once

#include "core/config/TemplateAsset.h"
#include "platform/assets/DataAsset.h"
#include "platform/scene/FieldTraits.h"

#include <string>
#include <vector>

namespace platform {
class SceneObject;
}

/// One entry of a generator list: a template by path. Unlike a plain template field, an entry
/// that does not load is reported and left empty, so one bad path does not empty its whole list.
struct GeneratorTemplate : TemplateAsset {
  using TemplateAsset::TemplateAsset;
};

template <>
struct platform::FieldTraits<GeneratorTemplate> : platform::PlainFieldTraits<GeneratorTemplate> {
  static std::string TypeName() { return "template"; }
  static nlohmann::json ToJson(const GeneratorTemplate& value, const FieldContext& ctx);
  static bool FromJson(const nlohmann::json& json, GeneratorTemplate& value,
                       const FieldContext& ctx, std::string& error);
};

/// A data asset (type "GeneratorSet") of generator templates for floors, walls, platforms and
/// ceilings. Each Get draws one template uniformly among the live ones of its list (loaded, with
/// a Generator2D on its root) through platform::Random (one draw) and clones it at the world
/// origin with the template's own rotation; a list with none live draws nothing and gives null,
/// logged.
class GeneratorSet : public platform::DataAsset {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  /// Reports entries that are empty or hold no generator.
  void OnValidate() override;

  platform::SceneObject* GetFloor();
  platform::SceneObject* GetWall();
  platform::SceneObject* GetPlatform();
  platform::SceneObject* GetCeiling();

  bool HasFloors() const;
  bool HasWalls() const;
  bool HasPlatforms() const;
  bool HasCeilings() const;

  /// A live template: loaded, with a Generator2D on its root.
  static bool IsLive(const TemplateAsset& entry);

  std::vector<GeneratorTemplate> m_Floors;
  std::vector<GeneratorTemplate> m_Walls;
  std::vector<GeneratorTemplate> m_Platforms;
  std::vector<GeneratorTemplate> m_Ceilings;
  /// The list index drawn last (-1 before any draw, and after a list with nothing live).
  int random = -1;

 private:
  platform::SceneObject* Draw(const std::vector<GeneratorTemplate>& entries, const char* listName);
};
