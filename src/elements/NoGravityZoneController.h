/// @file NoGravityZoneController: a circle inside which nodes float, heavy and strongly damped.
#pragma once

#include "core/phases/GamePhase.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"

#include <limits>
#include <vector>

namespace platform {
class Collider2D;
}
class Ball;

/// Once switched on (by the no-gravity power-up), scans its circle every m_ScanDelay seconds
/// and gives every node inside the zone's physics: gravity m_ZoneGravity, heavy, damped, its
/// speed cut; a node leaving the circle gets the node's ordinary physics back. Nodes validated
/// inside are taken at once. The affected nodes are held as Refs: a node destroyed meanwhile
/// (a blast, a level unload) simply reads empty and is dropped.
class NoGravityZoneController : public platform::Component {
 public:
  /// The ordinary physics a node gets back on leaving.
  static constexpr float c_NodeMass = 0.25f;
  static constexpr float c_NodeAngularDrag = 0.05f;
  /// The zone's physics.
  static constexpr float c_ZoneDrag = 100.0f;
  static constexpr float c_ZoneAngularDrag = 400.0f;
  static constexpr float c_ZoneMass = 100.0f;
  static constexpr float c_ZoneSpeedKept = 0.1f;

  void DescribeFields(platform::FieldList& fields) override;
  void FixedUpdate() override;
  void OnDestroy() override;

  /// Switches the zone on (subscribes, scans at once) or off (unsubscribes); nothing when
  /// unchanged.
  void ActivateZone(bool active);
  bool Active() const { return m_Active; }
  /// The affected nodes still there.
  int AffectedCount() const;
  bool Affects(const Ball& ball) const;

  float m_ZoneGravity = 0.0f;
  float m_Radius = 6.0f;
  platform::LayerMask m_AffectedElementsLayerMask;
  int m_MaxAffectedColliders = 40;
  float m_ScanDelay = 0.3f;
  std::vector<platform::Collider2D*> m_CollidersBuffer;
  std::vector<platform::Ref<Ball>> m_AffectedBalls;
  bool m_Active = false;
  float m_LastScan = -std::numeric_limits<float>::infinity();

 private:
  void Scan();
  void Enter(Ball& ball);
  static void Leave(Ball& ball);
  bool Inside(const Ball& ball) const;
  void OnPhaseStarted(GamePhase phase);

  platform::SignalToken m_ValidatedToken;
  platform::SignalToken m_PhaseToken;
};
