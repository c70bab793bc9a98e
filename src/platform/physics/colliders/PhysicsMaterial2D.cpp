/// @file Physics material fields and checks.
#include "platform/physics/colliders/PhysicsMaterial2D.h"

#include "platform/assets/AssetRegistry.h"
#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

#include <cmath>

namespace platform {

// Registers the material as a data asset, exposes its two values as named fields, and replaces
// unusable values with 0, logging each replacement under the asset's path.
REGISTER_DATA_ASSET(PhysicsMaterial2D);

void PhysicsMaterial2D::DescribeFields(FieldList& fields) {
  fields.Add("m_Friction", m_Friction);
  fields.Add("m_Bounciness", m_Bounciness);
}

void PhysicsMaterial2D::OnValidate() {
  const std::string where = GetPath().empty() ? std::string("physics material") : GetPath();
  // Written as a negated comparison so that NaN, which fails every ordering test, is caught too;
  // -1, NaN and infinity all become 0.
  if (!(m_Friction >= 0.0f) || !std::isfinite(m_Friction)) {
    Log::Error("{}: m_Friction must be 0 or more; using 0", where);
    m_Friction = 0.0f;
  }
  if (!(m_Bounciness >= 0.0f) || !std::isfinite(m_Bounciness)) {
    Log::Error("{}: m_Bounciness must be 0 or more; using 0", where);
    m_Bounciness = 0.0f;
  }
}

}  // namespace platform
