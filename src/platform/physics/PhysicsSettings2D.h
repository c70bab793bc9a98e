/// @file PhysicsSettings2D: the project's physics settings as a data asset (gravity, solver
/// iterations, query rules, layer names and the layer collision matrix).
#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/physics/layers/CollisionMatrix.h"
#include "platform/physics/layers/LayerMask.h"

#include <glm/vec2.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One ignored pair of layers, by name, as the settings file lists it.
struct LayerPairNames {
  std::string first;
  std::string second;
  void DescribeFields(FieldList& fields);
};

/// The physics settings file:
///   {"type": "PhysicsSettings2D", "version": 1, "m_Gravity": [0, -9.81],
///    "m_VelocityIterations": 8, "m_PositionIterations": 3,
///    "m_QueriesHitTriggers": true, "m_QueriesStartInColliders": true,
///    "m_LayerNames": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
///                     "Node", "Link"],
///    "m_IgnoredPairs": [{"first": "Node", "second": "Link"}]}
/// Layer names are by index (missing entries are unnamed). Bad values are logged naming the
/// file and field and replaced by the defaults; iteration counts above c_MaxIterations are
/// brought down to it.
class PhysicsSettings2D : public DataAsset {
 public:
  /// The most solver iterations of either kind a step may run (Box2D's defaults: 8 and 3).
  static constexpr int c_MaxIterations = 100;

  void DescribeFields(FieldList& fields) override;
  void OnValidate() override;

  /// The matrix built from m_IgnoredPairs against m_LayerNames (valid after OnValidate or
  /// BuildMatrix).
  const CollisionMatrix& collisionMatrix() const { return m_Matrix; }
  /// Rebuilds collisionMatrix() from the names; call after changing the fields in code.
  void BuildMatrix();
  /// Layer index by this file's names, or -1.
  int LayerNamed(std::string_view name) const;

  glm::vec2 m_Gravity{0.0f, -9.81f};
  int m_VelocityIterations = 8;
  int m_PositionIterations = 3;
  bool m_QueriesHitTriggers = true;
  bool m_QueriesStartInColliders = true;
  std::vector<std::string> m_LayerNames = {"Default", "TransparentFX", "Ignore Raycast",
                                           "",        "Water",         "UI"};
  std::vector<LayerPairNames> m_IgnoredPairs;

 private:
  std::string Where() const;
  /// `iterations` if within 1..c_MaxIterations; below, `fallback` (an error line); above,
  /// c_MaxIterations (a warning).
  void KeepIterationsInRange(std::string_view field, int& iterations, int fallback) const;

  CollisionMatrix m_Matrix;
};

}  // namespace platform
