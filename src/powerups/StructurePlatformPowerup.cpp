/*
 * Turns a pick-up into a one-off timed build. OnPickup hides the pick-up and starts Construct,
 * which waits, disables the trigger, then walks the steps from Layout, building locked nodes and
 * optionally blasting around each. Layout and ColumnDistances are pure functions of their
 * arguments; Construct calls both with the same values, so their indices stay in step: steps[k]
 * stands at distances[k - 1] for k of 1 or more. The routine ends by freezing the structure from
 * the first node built and calling Die.
 */
#include "powerups/StructurePlatformPowerup.h"

#include "platform/log/Log.h"
#include "platform/physics/colliders/Collider2D.h"
#include "platform/physics/layers/LayerMaskField.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Transform.h"
#include "powerups/DestructionUtility.h"
#include "powerups/LockedNode.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

#include <cmath>

namespace {

// More columns than any authored platform: a tiny offset over a long side would build for ever.
constexpr std::size_t c_MaxColumns = 64;

}  // namespace

void StructurePlatformPowerup::DescribeFields(platform::FieldList& fields) {
  PowerUpBase::DescribeFields(fields);
  fields.Add("m_DelayBasedOnDistance", m_DelayBasedOnDistance);
  fields.Add("m_StartDelay", m_StartDelay);
  fields.Add("m_SideTotalDistance", m_SideTotalDistance);
  fields.Add("m_Offset", m_Offset);
  fields.Add("m_HeightOffset", m_HeightOffset);
  fields.Add("m_SpawnPoint", m_SpawnPoint);
  fields.Add("m_Collider", m_Collider);
  fields.Add("m_UseExplosions", m_UseExplosions);
  fields.Add("m_ExplosionLayer", m_ExplosionLayer);
  fields.Add("m_ExplosionRadius", m_ExplosionRadius);
}

std::vector<float> StructurePlatformPowerup::ColumnDistances(float sideTotalDistance, float offset) {
  std::vector<float> distances;
  // A zero, negative or non-finite offset gives no columns, and neither does a non-finite side;
  // Construct warns on this same condition, so the two tests must change together.
  if (!std::isfinite(offset) || offset <= 0.0f || !std::isfinite(sideTotalDistance)) return distances;
  // The test reads the distance before the step, so the last column may stand past the total.
  for (float d = 0.0f; d < sideTotalDistance && distances.size() < c_MaxColumns;) {
    // With side 15 and offset 3.5 the distances are 3.5, 7, 10.5, 14 and 17.5: 14 is still below
    // 15, so one more column is added beyond it.
    d += offset;
    distances.push_back(d);
  }
  return distances;
}

std::vector<std::vector<glm::vec2>> StructurePlatformPowerup::Layout(float sideTotalDistance, float offset,
                                                                     float heightOffset) {
  std::vector<std::vector<glm::vec2>> steps{{glm::vec2(0.0f)}};
  bool twoHigh = true;
  const float half = heightOffset * 0.5f;
  for (const float d : ColumnDistances(sideTotalDistance, offset)) {
    if (twoHigh) {
      // Those five columns alternate 4, 2, 4, 2, 4 nodes, which with the centre makes 17.
      steps.push_back({{-d, half}, {-d, -half}, {d, half}, {d, -half}});
    } else {
      steps.push_back({{-d, 0.0f}, {d, 0.0f}});
    }
    twoHigh = !twoHigh;
  }
  return steps;
}

void StructurePlatformPowerup::OnPickup(Ball&) {
  SetVisible(false);
  if (m_EffectLaunched || m_Started) return;
  // Set before the routine starts, so another pick-up during the start delay cannot launch a
  // second build; m_EffectLaunched only turns true after that delay.
  m_Started = true;
  m_Sequence = StartRoutine(Construct());
}

platform::Routine StructurePlatformPowerup::Construct() {
  SpawnParticles();
  co_await platform::Wait(m_StartDelay);
  m_EffectLaunched = true;
  if (platform::Collider2D* trigger = m_Collider.Get()) trigger->SetEnabled(false);
  const glm::vec3 centre = m_SpawnPoint ? m_SpawnPoint->position() : transform().position();
  if (!std::isfinite(m_Offset) || m_Offset <= 0.0f || !std::isfinite(m_SideTotalDistance)) {
    platform::Log::Warning("Platform '{}': column offset {} over side {} never ends; only its centre is built",
                           gameObject().GetName(), m_Offset, m_SideTotalDistance);
  }
  const std::vector<std::vector<glm::vec2>> steps = Layout(m_SideTotalDistance, m_Offset, m_HeightOffset);
  const std::vector<float> distances = ColumnDistances(m_SideTotalDistance, m_Offset);
  platform::Ref<Ball> first;
  for (std::size_t step = 0; step < steps.size(); ++step) {
    // The delay is looked up by the distance of the column already built: step 1 uses 0, step 2
    // uses distances[0], or 3.5 with the defaults.
    if (step > 0) co_await platform::Wait(m_DelayBasedOnDistance.GetValue(step >= 2 ? distances[step - 2] : 0.0f));
    // Fetched again after each wait, since the manager may have gone meanwhile; the build then
    // stops, but Die still runs.
    BallManager* balls = BallManager::Instance();
    if (balls == nullptr) break;
    for (const glm::vec2 offset : steps[step]) {
      const glm::vec3 at = centre + glm::vec3(offset, 0.0f);
      Ball* ball = BuildLockedNode(*balls, at);
      if (ball == nullptr) continue;
      // Normally the centre; if that node could not be built, the freeze starts from the next one
      // that was.
      if (!first) first = ball;
      if (m_UseExplosions) DestructionUtility::Explode(at, m_ExplosionRadius, m_ExplosionLayer);
    }
  }
  if (BallManager* balls = BallManager::Instance(); balls != nullptr && first) {
    balls->FreezeAllBalls(first.Get(), 5.0f, false);
  }
  Die();
}
