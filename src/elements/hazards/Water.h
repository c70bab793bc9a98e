/// @file Water: the rising water that lifts bodies and drowns the tower.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"

#include <vector>

namespace platform {
class Collider2D;
class SpriteRenderer;
}  // namespace platform

class BallManager;
class LevelManager;

/// During GAME, while the structure has a highest node, the water rises (faster the further the
/// top is above it), lifts every body in its upper 20 units, and fails the level once the top
/// has stayed more than m_MaxHighestNodeDistanceToWaterHeight below the surface for
/// m_UnderWaterMaxDuration seconds in a row. The drowning time starts again whenever GAME
/// starts (a revive gets the full time).
class Water : public platform::Component {
 public:
  /// Seconds between queries for the bodies in the water.
  static constexpr float OVERLAP_REFRESH_STEP = 0.5f;
  /// Depth searched for bodies, at most.
  static constexpr float MAX_OVERLAP_HEIGHT = 20.0f;
  /// Writes the development lines ("bite", "gloubgloub"); off in play, switched on from the
  /// debug panel.
  static inline bool s_DevelopmentLogs = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void DescribeFields(platform::FieldList& fields) override;

  /// Raises the water at once.
  void IncreaseWaterHeight(float value);
  /// The rising speed with the top at `top` (world y).
  float RisingSpeed(float top) const;
  float WaterHeight() const { return m_WaterHeight; }
  float TimerUnderWater() const { return m_TimerUnderWater; }
  /// Starts and stops the rise from the debug panel and the sandbox: a paused water stands.
  void SetPaused(bool paused) { m_Paused = paused; }
  bool IsPaused() const { return m_Paused; }

  // --- Authored --------------------------------------------------------------------------------
  platform::Ref<platform::SpriteRenderer> m_WaterGraphics;
  /// Start level, relative to the level's starting height.
  float m_WaterStartHeight = -2.0f;
  float m_WaterDepth = 10.0f;
  float m_WaterWidth = 10.0f;
  float m_WaterMinSpeed = 5.0f;
  float m_WaterSpeedIncreaseByDistance = 5.0f;
  float m_WaterSpeedIncreaseMinDistance = 5.0f;
  float m_WaterIncrementationEase = 3.0f;
  float m_ArchimedesForce = 5.0f;
  int m_MaxRigidbodyCollision = 50;
  float m_MaxHighestNodeDistanceToWaterHeight = 3.0f;
  float m_UnderWaterMaxDuration = 3.0f;
  /// Authored paused: it rises only once started (the sandbox's tank).
  bool m_StartPaused = false;

  // --- Run time --------------------------------------------------------------------------------
  float m_WaterHeight = 0.0f;
  float m_WaterWorldStartHeight = 0.0f;
  glm::vec2 m_AreaOfEffect{0.0f};
  float m_TimerOverlapRefresh = 0.0f;
  float m_TimerUnderWater = 0.0f;
  int m_CollisionCount = 0;

 private:
  void RefreshPicture();
  void Query();

  /// The last query's colliders, kept weakly: one destroyed since is skipped.
  std::vector<platform::Ref<platform::Collider2D>> m_TempCollider;
  platform::SignalToken m_PhaseToken;
  bool m_Paused = false;
  bool m_Failed = false;
};
