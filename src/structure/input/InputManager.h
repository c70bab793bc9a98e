/// @file InputManager: turns the player's touch into node placements.
#pragma once

#include "core/phases/InputControl.h"
#include "core/singletons/SingletonMB.h"
#include "platform/math/AnimationCurve.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/scene/FieldTraits.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <utility>

namespace platform {
class Camera;
class Collider2D;
class Transform;
}  // namespace platform

class AccessoryDispenser;
class AutoTapFeedback;
class Ball;
class BallManager;
class InputLevelInfo;

/// The building input. The primary pointer makes a node (through the node manager), drags it
/// while it is held and, on release, validates it into the structure or cancels it. The spam
/// delay keeps placements apart (or, in the holding modes, asks for a minimum hold), slow
/// motion can ease time down while a node is held, and other modes exist for A/B tests.
///
/// Each frame (Update, after the UI has seen the pointer): nothing while the input is off or
/// the pointer is pressed over a UI element that catches touches. WAITING makes the node when
/// the pointer goes down; GRABED moves it and ends the touch when the pointer goes up. A release
/// over such an element leaves the node held where it was; with no finger down nothing moves it,
/// and the next touch takes it up again and ends it on its release.
class InputManager : public SingletonMB<InputManager>, public InputControl {
 public:
  /// Where the touch handling stands.
  enum class InputPhase {
    OFF = 0,      // input ignored
    WAITING = 1,  // ready for a touch
    GRABED = 2,   // a touch holds a node
  };

  /// How a touch places nodes.
  enum class InputModes {
    SimpleOffset = 0,        // node at finger + offset; release validates once the delay passed
                             // since the last placement
    FixedSpawnPosition = 1,  // node at the spawn point, moved by the finger's movement
    ZoomIn = 2,              // like SimpleOffset, with a magnified view of the node
    Tap = 3,                 // each touch places a node at the finger at once
    AutoTap = 4,             // holding places a node every spam delay
    Swipe = 5,               // touches place nothing
  };

  /// The node manager's slot of no node.
  static constexpr int c_NoBall = -1;
  /// The scene's game scene index, reloaded by the debug buttons.
  static constexpr int c_GameSceneIndex = 1;
  /// Debug panel category of the input's buttons.
  static constexpr const char* c_DebugCategory = "Input";

  void DescribeFields(platform::FieldList& fields) override;
  /// Finds the main camera and the node manager, puts the spawn marker in place and shows the
  /// mode's helpers.
  void Awake() override;
  void Start() override;
  void Update() override;
  /// The magnified view's trigger: is something of m_FingerDetectionMask under the finger?
  void FixedUpdate() override;
  void OnDestroySpecific() override;

  // --- InputControl ----------------------------------------------------------------------------
  /// On: WAITING (a touch in progress is left alone). Off: a held node is cancelled (logged),
  /// slow motion stops, OFF.
  void EnableInputs(bool enabled) override;
  bool InputsEnabled() const override { return m_InputPhase != InputPhase::OFF; }
  void ResetInputCount() override { m_InputCount = 0; }
  /// Placements counted since the last reset (automatic and tap placements are not counted).
  int InputCount() const override { return m_InputCount; }
  void SetInputCount(int count) { m_InputCount = count; }

  // --- Level and modes -------------------------------------------------------------------------
  /// A level has been loaded: its spawn point and its own camera, when it has them, replace
  /// ours; then the mode's helpers are shown again.
  void GetLevelInfo(const InputLevelInfo& level);
  /// Hides the spawn-point marker (goal reached, level skipped).
  void HideBallOrigin();
  /// Shows the helper objects the mode uses and hides the others.
  void InitInputMode();

  // --- Queries and steps -----------------------------------------------------------------------
  /// True while the primary pointer is pressed (or released this frame) over a UI element that
  /// catches touches on a layer of m_SkipLayerMask.
  bool IsObstructedByUI() const;
  /// m_PrevFingerPos = m_FingerPos; then the pointer on the z = 0 plane as seen by
  /// m_MainCamera. Holding the secondary mouse button keeps the last position (desktop testing).
  void GetFingerPos();
  /// Starts the slow-down (a running one is stopped first).
  void FreezeTime();
  /// Stops the slow-down. When the time scale is still the one it set, the scale it found at
  /// the touch comes back; a scale someone else set since is left alone.
  void StopFreezeTime();
  bool IsFreezingTime() const { return m_FreezeTimeRoutine.IsRunning(); }

  /// The debug buttons on the debug overlay, by label (see RegisterDebugButtons).
  void RegisterDebugButtons();

  // --- Authored --------------------------------------------------------------------------------
  InputModes m_InputType = InputModes::SimpleOffset;
  /// The node moves by the finger's movement times an acceleration instead of staying at
  /// finger + offset.
  bool m_UseOffsetAcceleration = false;
  /// Acceleration at full finger speed, per axis.
  glm::vec2 m_OffsetAccelerationValue{1.0f, 1.0f};
  /// Acceleration at rest, per axis.
  glm::vec2 m_MinOffsetAcceleration{1.0f, 1.0f};
  /// Units of finger movement in one frame that count as full speed.
  float m_AccelMaxDistance = 0.5f;
  /// Finger speed fraction to the blend between the two accelerations.
  platform::AnimationCurve m_AccelCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  /// Seconds: minimum time between placements (or minimum hold, per mode).
  float m_SpamDelay = 0.0f;
  /// Object layers of the UI elements that block the building input.
  platform::LayerMask m_SkipLayerMask = platform::LayerMask::Everything();
  /// Slow motion while a node is held (SimpleOffset).
  bool m_UseTimeFreeze = false;
  /// Time scale reached while holding.
  float m_TimeFreezeValue = 0.5f;
  /// Seconds to reach it.
  float m_TimeFreezeDelai = 1.0f;
  /// Easing of the slow-down over [0, 1].
  platform::AnimationCurve m_TimeFreezeCurve =
      platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  /// Node position relative to the finger.
  glm::vec2 m_PosOffset{1.0f, 1.0f};
  /// Spawn point of FixedSpawnPosition (the level's, when it has one).
  glm::vec2 m_BallSpawnPos{0.0f, 0.0f};
  /// Marker of the spawn point.
  platform::Ref<platform::Transform> m_SpawnPosFeedback;
  /// Units: reach of the finger's overlap test for the magnified view.
  float m_FingerRadius = 0.5f;
  /// Layers whose colliders under the finger make the magnified view appear.
  platform::LayerMask m_FingerDetectionMask;
  /// Offset of the magnified view from the point it shows.
  glm::vec2 m_ZoomViewOffset{0.0f, 0.0f};
  /// The magnified view (a picture showing the zoom camera's texture) and its camera (ZoomIn).
  platform::Ref<platform::Transform> m_ZoomedInView;
  platform::Ref<platform::Transform> m_ZoomCamera;
  /// Marker of the auto-tap mode.
  platform::Ref<AutoTapFeedback> m_AutotapFeedback;
  /// Shows the debug buttons on the debug overlay.
  bool m_ShowDebugMenu = false;

  // --- Run time --------------------------------------------------------------------------------
  InputPhase m_InputPhase = InputPhase::OFF;
  /// Slot of the dragged node.
  int m_BallIndex = c_NoBall;
  /// The main camera, or the level's own camera when it has one.
  platform::Ref<platform::Camera> m_MainCamera;
  platform::Ref<BallManager> m_BallManager;
  /// The magnified view is wanted (something of m_FingerDetectionMask under the finger).
  bool m_ShowZoom = false;
  /// Finger in world units, this frame and last frame.
  glm::vec3 m_FingerPos{0.0f};
  glm::vec3 m_PrevFingerPos{0.0f};
  /// Node position minus finger position.
  glm::vec3 m_Offset{0.0f};
  /// Where the dragged node is put.
  glm::vec3 m_BallPos{0.0f};
  /// Offset acceleration of this frame, per axis.
  glm::vec2 m_CurrentAccel{1.0f, 1.0f};
  /// Finger movement this frame (x, y).
  float m_CurrentMovementDist = 0.0f;
  /// Seconds counted towards the spam delay.
  float m_SpamTimer = 0.0f;
  /// Fixing-point collider under the finger at the touch.
  platform::Ref<platform::Collider2D> m_HitCollider;
  /// Accessory dispenser under the finger at the touch.
  platform::Ref<AccessoryDispenser> m_HitDispenser;

 private:
  void UpdateWaiting();
  void UpdateGrabbed();
  void Press();
  void Release();
  /// Ends the touch without placing its node.
  void CancelTouch();
  /// The touch holds no node any more: its slot is forgotten and the magnified view hidden.
  void ForgetDraggedBall();
  /// The primary pointer is down, held or released this frame.
  static bool PrimaryPointerTouches();
  /// A new touch takes up the node that a release over a screen element left held: the node
  /// starts from where it is, not from where the last finger was lifted.
  void PickUpHeldBall();
  /// The primary pointer was taken away by the system this frame rather than lifted.
  bool PrimaryPointerCanceled() const;
  void MoveDraggedBall();
  void UpdateZoom();
  /// Asks a dispenser under the finger for an accessory for the new node.
  void RequestAccessory();
  /// A node made by the node manager at `position`; c_NoBall without a node manager.
  int CreateBall(glm::vec3 position, bool feedback);
  void ValidateBall(int index);
  void CancelBall(int index, bool feedback);
  /// The dragged node is gone, or its slot now holds another node.
  bool DraggedBallLost() const;
  /// The spam delay has passed (within float rounding of the frame times).
  bool SpamDelayPassed() const;
  /// The hold modes measure the hold from the touch; SimpleOffset and Tap measure from the last
  /// placement.
  bool TimerMeasuresHold() const;
  void ShowZoom(bool cameraOn, bool viewOn);
  BallManager* Balls();
  platform::Routine FreezeTimeSequence();
  void WriteTimeScale(float scale);
  /// The time scale is the last one the slow motion wrote.
  bool OwnsTimeScale() const;

  int m_InputCount = 0;
  platform::Ref<Ball> m_DraggedBall;
  platform::RoutineHandle m_FreezeTimeRoutine;
  /// The scale slow motion found at the touch, and the last one it wrote.
  float m_ScaleBeforeFreeze = 1.0f;
  std::optional<float> m_FreezeWrittenScale;
  bool m_DebugButtonsShown = false;
};

template <>
struct platform::EnumNames<InputManager::InputModes> {
  static constexpr std::pair<InputManager::InputModes, const char*> c_Values[] = {
      {InputManager::InputModes::SimpleOffset, "SimpleOffset"},
      {InputManager::InputModes::FixedSpawnPosition, "FixedSpawnPosition"},
      {InputManager::InputModes::ZoomIn, "ZoomIn"},
      {InputManager::InputModes::Tap, "Tap"},
      {InputManager::InputModes::AutoTap, "AutoTap"},
      {InputManager::InputModes::Swipe, "Swipe"}};
};
