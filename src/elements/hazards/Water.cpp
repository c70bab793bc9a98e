/// @file Water: the rise, the lift and drowning.
#include "elements/hazards/Water.h"

#include "core/phases/FSMManager.h"
#include "level/lifecycle/LevelManager.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/Collider2D.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

// Raises the water surface on each physics step, pushes the bodies near it upwards and counts how
// long the highest ball stays too deep. Awake turns the authored height into a world height, and
// later steps add to that. FixedUpdate then raises the surface, redraws it, renews the collider
// list on a timer, pushes what is listed and tests the depth against the new height. The picture
// and the search box both take their depth from m_WaterHeight, so a change of height needs
// RefreshPicture after it.
void Water::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_WaterGraphics", m_WaterGraphics);
  fields.Add("m_WaterStartHeight", m_WaterStartHeight);
  fields.Add("m_WaterDepth", m_WaterDepth);
  fields.Add("m_WaterWidth", m_WaterWidth);
  fields.Add("m_WaterMinSpeed", m_WaterMinSpeed);
  fields.Add("m_WaterSpeedIncreaseByDistance", m_WaterSpeedIncreaseByDistance);
  fields.Add("m_WaterSpeedIncreaseMinDistance", m_WaterSpeedIncreaseMinDistance);
  fields.Add("m_WaterIncrementationEase", m_WaterIncrementationEase);
  fields.Add("m_ArchimedesForce", m_ArchimedesForce);
  fields.Add("m_MaxRigidbodyCollision", m_MaxRigidbodyCollision);
  fields.Add("m_MaxHighestNodeDistanceToWaterHeight", m_MaxHighestNodeDistanceToWaterHeight);
  fields.Add("m_UnderWaterMaxDuration", m_UnderWaterMaxDuration);
  fields.Add("m_StartPaused", m_StartPaused);
}

void Water::Awake() {
  m_TempCollider.reserve(static_cast<std::size_t>(std::max(m_MaxRigidbodyCollision, 0)));
  const LevelManager* level = LevelManager::Instance();
  m_WaterWorldStartHeight = m_WaterStartHeight + static_cast<float>(level != nullptr ? level->StartingLevelHeight() : 0);
  m_WaterHeight = m_WaterWorldStartHeight;
  m_Paused = m_StartPaused;
  RefreshPicture();
}

void Water::Start() {
  if (FSMManager* fsm = FSMManager::Instance()) {
    // A revive goes back to GAME: the tower gets the whole drowning time again.
    m_PhaseToken = fsm->onGamePhaseStarted.Subscribe([this](GamePhase phase) {
      if (phase == GamePhase::GAME) {
        m_TimerUnderWater = 0.0f;
        m_Failed = false;
      }
    });
  }
}

// The subscribed handler captures a raw this, so its token is let go before the component is gone.
void Water::OnDestroy() { m_PhaseToken.Reset(); }

void Water::IncreaseWaterHeight(float value) {
  m_WaterHeight += value;
  RefreshPicture();
}

float Water::RisingSpeed(float top) const {
  // With the defaults, a top 13 above the surface leaves 13 - 5 = 8 extra, its cube root is 2, and
  // the speed is 5 + 5 * 2 = 15. A top within 5 gives the plain 5. The clamp to zero also keeps
  // pow from a negative base, which would give NaN.
  const float extra = std::max(0.0f, top - m_WaterHeight - m_WaterSpeedIncreaseMinDistance);
  const float root = m_WaterIncrementationEase > 0.0f ? std::pow(extra, 1.0f / m_WaterIncrementationEase) : extra;
  return m_WaterMinSpeed + m_WaterSpeedIncreaseByDistance * root;
}

void Water::RefreshPicture() {
  const glm::vec3 at = transform().position();
  transform().SetPosition(glm::vec3(at.x, m_WaterHeight, at.z));
  // The object stands at the surface and the picture hangs from it. After a rise of 6 from a depth
  // of 10, h is 16 and the centre lies 8 below, so the top edge follows the surface while the
  // bottom edge stays put.
  const float h = m_WaterDepth + m_WaterHeight - m_WaterWorldStartHeight;
  if (platform::SpriteRenderer* picture = m_WaterGraphics.Get()) {
    picture->transform().SetLocalPosition(glm::vec3(0.0f, -h / 2.0f, 0.0f));
    picture->transform().SetLocalScale(glm::vec3(m_WaterWidth, 1.0f, 1.0f));
    picture->m_Size = glm::vec2(1.0f, h);
  }
  if (s_DevelopmentLogs) platform::Log::Info("bite");
}

void Water::Query() {
  m_TempCollider.clear();
  m_CollisionCount = 0;
  platform::Physics2D* world = platform::Physics2D::Active();
  if (world == nullptr) return;
  const float d = std::min(m_WaterDepth + m_WaterHeight - m_WaterWorldStartHeight, MAX_OVERLAP_HEIGHT);
  m_AreaOfEffect = glm::vec2(m_WaterWidth, d);
  const float angle = transform().rotationZ();
  const float radians = glm::radians(angle);
  // The box hangs below the surface, turned with the water.
  const glm::vec2 down(std::sin(radians), -std::cos(radians));
  // At angle 0 down is (0, -1), so a box 20 deep is centred 10 below the surface and its upper
  // edge lies on it.
  const glm::vec2 centre = glm::vec2(transform().position()) + down * (d / 2.0f);
  const std::vector<platform::Collider2D*> found = world->OverlapBoxAll(centre, m_AreaOfEffect, angle);
  const std::size_t count = std::min(found.size(), static_cast<std::size_t>(std::max(m_MaxRigidbodyCollision, 0)));
  for (std::size_t i = 0; i < count; ++i) m_TempCollider.emplace_back(found[i]);
  m_CollisionCount = static_cast<int>(count);
}

void Water::FixedUpdate() {
  // A pause also stops the lift and holds the drowning timer where it is.
  if (m_Paused) return;
  const BallManager* balls = BallManager::Instance();
  const Ball* highest = balls != nullptr ? balls->HighestBall() : nullptr;
  const FSMManager* fsm = FSMManager::Instance();
  if (highest == nullptr || fsm == nullptr || fsm->currentPhase() != GamePhase::GAME) return;
  const float step = platform::Time::deltaTime;
  const float top = highest->transform().position().y;
  m_WaterHeight += step * RisingSpeed(top);
  RefreshPicture();
  // The timer begins at 0, so the first active step queries at once. After that one list serves
  // about 25 steps of 0.02 s, and a body that leaves the water in between is still pushed until
  // the next query.
  m_TimerOverlapRefresh -= step;
  if (m_TimerOverlapRefresh <= 0.0f) {
    m_TimerOverlapRefresh = OVERLAP_REFRESH_STEP;
    Query();
  }
  for (const platform::Ref<platform::Collider2D>& entry : m_TempCollider) {
    const platform::Collider2D* collider = entry.Get();
    if (collider == nullptr) continue;  // destroyed since the query
    if (platform::RigidBody2D* body = collider->attachedRigidbody())
      body->AddForce(glm::vec2(0.0f, m_ArchimedesForce * step));
  }
  if (top < m_WaterHeight - m_MaxHighestNodeDistanceToWaterHeight) {
    if (s_DevelopmentLogs) platform::Log::Info("gloubgloub");
    m_TimerUnderWater += step;
    // Half a step of slack: 150 steps of 0.02 s sum to a little under 3 in float.
    if (m_TimerUnderWater + 0.5f * step >= m_UnderWaterMaxDuration && !m_Failed) {
      // Raised before the call and kept even if the top surfaces again, so LevelFailed is called
      // at most once per GAME phase.
      m_Failed = true;
      if (LevelManager* level = LevelManager::Instance()) level->LevelFailed();
    }
  } else {
    m_TimerUnderWater = 0.0f;
  }
}
