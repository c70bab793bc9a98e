/// @file Physics settings: fields, checks and the collision matrix they describe.
#include "platform/physics/PhysicsSettings2D.h"

#include "platform/assets/AssetRegistry.h"
#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

#include <cmath>

namespace platform {

// Ties the settings' stored field names to members, repairs unusable values in place and turns
// pairs of layer names into the collision matrix. OnValidate calls BuildMatrix last, so the matrix
// is built from the name list after it has been cut to size. BuildMatrix resolves both names of a
// pair through LayerNamed, where a name's position in m_LayerNames is its layer index.
REGISTER_DATA_ASSET(PhysicsSettings2D);

void LayerPairNames::DescribeFields(FieldList& fields) {
  fields.Add("first", first);
  fields.Add("second", second);
}

void PhysicsSettings2D::DescribeFields(FieldList& fields) {
  fields.Add("m_Gravity", m_Gravity);
  fields.Add("m_VelocityIterations", m_VelocityIterations);
  fields.Add("m_PositionIterations", m_PositionIterations);
  fields.Add("m_QueriesHitTriggers", m_QueriesHitTriggers);
  fields.Add("m_QueriesStartInColliders", m_QueriesStartInColliders);
  fields.Add("m_LayerNames", m_LayerNames);
  fields.Add("m_IgnoredPairs", m_IgnoredPairs);
}

std::string PhysicsSettings2D::Where() const {
  return GetPath().empty() ? std::string("physics settings") : GetPath();
}

void PhysicsSettings2D::OnValidate() {
  // One bad component discards the whole vector: (3, infinity) becomes (0, -9.81), not (3, -9.81).
  if (!std::isfinite(m_Gravity.x) || !std::isfinite(m_Gravity.y)) {
    Log::Error("{}: m_Gravity must be finite; using (0, -9.81)", Where());
    m_Gravity = {0.0f, -9.81f};
  }
  KeepIterationsInRange("m_VelocityIterations", m_VelocityIterations, 8);
  KeepIterationsInRange("m_PositionIterations", m_PositionIterations, 3);
  if (m_LayerNames.size() > LayerMask::c_LayerCount) {
    Log::Error("{}: m_LayerNames has {} names, only 32 layers exist; the rest are dropped", Where(),
               m_LayerNames.size());
    // Cut before BuildMatrix, so no index past 31 reaches the matrix; an ignored pair using a
    // dropped name is then logged as unknown, unless an earlier layer has the same name.
    m_LayerNames.resize(LayerMask::c_LayerCount);
  }
  BuildMatrix();
}

void PhysicsSettings2D::KeepIterationsInRange(std::string_view field, int& iterations,
                                              int fallback) const {
  if (iterations < 1) {
    Log::Error("{}: {} must be at least 1; using {}", Where(), field, fallback);
    iterations = fallback;
  } else if (iterations > c_MaxIterations) {
    // Every contact and joint is solved this many times a step: far past the limit, one step
    // with a single contact would not end.
    Log::Warning("{}: {} = {} is above {}; using {}", Where(), field, iterations, c_MaxIterations,
                 c_MaxIterations);
    iterations = c_MaxIterations;
  }
}

int PhysicsSettings2D::LayerNamed(std::string_view name) const {
  // Unnamed layers are empty strings, so without this check an empty name would match the first
  // gap, index 3 in the default list.
  if (name.empty()) return -1;
  // The match is exact, case included, and of duplicate names the lowest index wins.
  for (std::size_t i = 0; i < m_LayerNames.size(); ++i) {
    if (m_LayerNames[i] == name) return static_cast<int>(i);
  }
  return -1;
}

void PhysicsSettings2D::BuildMatrix() {
  // Starting afresh keeps a pair since removed from m_IgnoredPairs from lingering after a rebuild.
  m_Matrix = CollisionMatrix();
  const std::string where = Where() + ": m_IgnoredPairs";
  for (std::size_t i = 0; i < m_IgnoredPairs.size(); ++i) {
    const LayerPairNames& pair = m_IgnoredPairs[i];
    const int a = LayerNamed(pair.first);
    const int b = LayerNamed(pair.second);
    // A -1 must not reach SetCollides as an index. When both names are unknown, the log shows only
    // the first.
    if (a < 0 || b < 0) {
      Log::Error("{}[{}] names unknown layer '{}'; entry skipped", where, i,
                 a < 0 ? pair.first : pair.second);
      continue;
    }
    m_Matrix.SetCollides(a, b, false);
  }
}

}  // namespace platform
