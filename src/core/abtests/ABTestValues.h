/// @file The optional values of an A/B test set: a switch and a value each.
#pragma once

#include "core/tuning/StructureParams.h"
#include "core/config/TemplateAsset.h"
#include "platform/assets/AssetField.h"
#include "platform/scene/FieldList.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <type_traits>

namespace detail {
template <class T>
struct IsObjectValue : std::false_type {};
template <>
struct IsObjectValue<TemplateAsset> : std::true_type {};
template <class U>
struct IsObjectValue<std::shared_ptr<U>> : std::true_type {};
}  // namespace detail

/// An override an A/B test set may switch on. It reads true when active and, for templates and
/// assets, when the object exists too.
template <class T>
struct ABTestValue {
  bool m_Active = false;
  T m_Value{};

  explicit operator bool() const {
    if constexpr (detail::IsObjectValue<T>::value) {
      return m_Active && static_cast<bool>(m_Value);
    } else {
      return m_Active;
    }
  }
  const T& Value() const { return m_Value; }

  void DescribeFields(platform::FieldList& fields) {
    fields.Add("m_Active", m_Active);
    fields.Add("m_Value", m_Value);
  }
};

using ABTestIntValue = ABTestValue<int>;
using ABTestFloatValue = ABTestValue<float>;
using ABTestVector2Value = ABTestValue<glm::vec2>;
/// A node template.
using ABTestBallPrefabValue = ABTestValue<TemplateAsset>;
using ABTestStructureValues = ABTestValue<std::shared_ptr<StructureParams>>;
/// An input-manager template.
using ABTestInputValue = ABTestValue<TemplateAsset>;
/// A level-manager template; read by no operation.
using ABTestLevelManagerValue = ABTestValue<TemplateAsset>;

/// Ad pacing of a set; applying it changes nothing.
struct ABTestAdFrequencyValues {
  bool m_Active = false;
  int m_FirstAdDelay = 0;
  int m_RepeatAdDelay = 0;
  int m_MaxGamesBeforeAd = 0;

  explicit operator bool() const { return m_Active; }
  void DescribeFields(platform::FieldList& fields) {
    fields.Add("m_Active", m_Active);
    fields.Add("m_FirstAdDelay", m_FirstAdDelay);
    fields.Add("m_RepeatAdDelay", m_RepeatAdDelay);
    fields.Add("m_MaxGamesBeforeAd", m_MaxGamesBeforeAd);
  }
};

/// The 3D look of links, terrain, workers, goal and camera.
struct ABTest3DValues {
  bool m_Active = false;
  float m_FOV = 0.0f;
  float m_PlatformsDepth = 0.0f;
  float m_PlatformsZOffset = 0.0f;
  /// Material of the platforms, by name.
  std::string m_PlatformsMat;

  explicit operator bool() const { return m_Active; }
  void DescribeFields(platform::FieldList& fields) {
    fields.Add("m_Active", m_Active);
    fields.Add("m_FOV", m_FOV);
    fields.Add("m_PlatformsDepth", m_PlatformsDepth);
    fields.Add("m_PlatformsZOffset", m_PlatformsZOffset);
    fields.Add("m_PlatformsMat", m_PlatformsMat);
  }
};
