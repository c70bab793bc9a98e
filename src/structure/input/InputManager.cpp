/// @file InputManager: from the primary pointer to node placements.
#include "structure/input/InputManager.h"

#include "platform/debug/panel/DebugPanel.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/persist/Prefs.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/colliders/Collider2D.h"
#include "platform/physics/layers/LayerMaskField.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/CurveField.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/RoutineWait.h"
#include "platform/time/Time.h"
#include "platform/ui/events/UIRaycaster.h"
#include "structure/accessories/AccessoryDispenser.h"
#include "structure/input/InputLevelInfo.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/AutoTapFeedback.h"
#include "structure/nodes/Ball.h"
#include "structure/placement/ECheckLinkType.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

// Turns the primary pointer into node creations, moves, placements and cancellations. Update acts
// on m_InputPhase: WAITING looks for a press, GRABED moves the held node until the pointer lifts,
// and OFF ignores both. Press makes the node, UpdateGrabbed drags it, and Release or CancelTouch
// ends the hold, with m_InputType choosing the details at each step. The held node is known by its
// slot and by a reference, and the two must agree before the slot is used. m_SpamTimer is shared
// by the modes but measures different things in them. Slow motion runs beside this as a routine
// and gives back only a time scale it wrote itself.
REGISTER_COMPONENT(InputManager);

namespace {

constexpr int c_PrimaryButton = 0;
constexpr int c_SecondaryButton = 1;

// Does nothing when the reference is empty or its object is gone, so the marker and the zoom
// objects are optional in a scene.
void ShowObject(const platform::Ref<platform::Transform>& transform, bool active) {
  if (platform::Transform* target = transform.Get()) target->gameObject().SetActive(active);
}

}  // namespace

void InputManager::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_InputType", m_InputType);
  fields.Add("m_UseOffsetAcceleration", m_UseOffsetAcceleration);
  fields.Add("m_OffsetAccelerationValue", m_OffsetAccelerationValue);
  fields.Add("m_MinOffsetAcceleration", m_MinOffsetAcceleration);
  fields.Add("m_AccelMaxDistance", m_AccelMaxDistance);
  fields.Add("m_AccelCurve", m_AccelCurve);
  fields.Add("m_SpamDelay", m_SpamDelay);
  fields.Add("m_SkipLayerMask", m_SkipLayerMask);
  fields.Add("m_UseTimeFreeze", m_UseTimeFreeze);
  fields.Add("m_TimeFreezeValue", m_TimeFreezeValue);
  fields.Add("m_TimeFreezeDelai", m_TimeFreezeDelai);
  fields.Add("m_TimeFreezeCurve", m_TimeFreezeCurve);
  fields.Add("m_PosOffset", m_PosOffset);
  fields.Add("m_BallSpawnPos", m_BallSpawnPos);
  fields.Add("m_SpawnPosFeedback", m_SpawnPosFeedback);
  fields.Add("m_FingerRadius", m_FingerRadius);
  fields.Add("m_FingerDetectionMask", m_FingerDetectionMask);
  fields.Add("m_ZoomViewOffset", m_ZoomViewOffset);
  fields.Add("m_ZoomedInView", m_ZoomedInView);
  fields.Add("m_ZoomCamera", m_ZoomCamera);
  fields.Add("m_AutotapFeedback", m_AutotapFeedback);
  fields.Add("m_ShowDebugMenu", m_ShowDebugMenu);
}

// --- Lifecycle -----------------------------------------------------------------------------------

void InputManager::Awake() {
  m_MainCamera = platform::Camera::main();
  // The manager may not be there yet; Balls() looks again whenever this reference is empty.
  m_BallManager = BallManager::Instance();
  if (platform::Transform* marker = m_SpawnPosFeedback.Get()) {
    marker->SetPosition(glm::vec3(m_BallSpawnPos, 0.0f));
  }
  InitInputMode();
}

void InputManager::Start() {
  if (m_ShowDebugMenu) RegisterDebugButtons();
}

void InputManager::OnDestroySpecific() {
  // Slow motion dies with the manager; a scale it still holds goes back to what it found.
  StopFreezeTime();
  // The flag is set by RegisterDebugButtons, so a manager that added no buttons leaves the
  // category alone.
  if (m_DebugButtonsShown) platform::DebugPanel::RemoveCategory(c_DebugCategory);
}

// Looks the manager up again when the stored reference is empty, so callers must still test for
// null. DraggedBallLost reads m_BallManager directly instead and takes an empty one as a lost
// node.
BallManager* InputManager::Balls() {
  if (!m_BallManager) m_BallManager = BallManager::Instance();
  return m_BallManager.Get();
}

// --- InputControl --------------------------------------------------------------------------------

void InputManager::EnableInputs(bool enabled) {
  if (enabled) {
    // A touch in progress keeps its node: going back to WAITING would leave that node in the
    // scene, neither placed nor cancelled.
    if (m_InputPhase == InputPhase::OFF) m_InputPhase = InputPhase::WAITING;
    return;
  }
  if (m_InputPhase == InputPhase::GRABED) {
    platform::Log::Info("Cancelling because we disabled inputs");
    // The held node may be gone already and its slot given to another node since the last
    // frame: that one is not the touch's to cancel.
    if (!DraggedBallLost()) CancelBall(m_BallIndex, true);
    ForgetDraggedBall();
    // The next touch starts a new hold.
    if (TimerMeasuresHold()) m_SpamTimer = 0.0f;
  }
  m_InputPhase = InputPhase::OFF;
  // With the phase OFF the slow motion routine would go on until the pointer lifts, so it is
  // stopped here and the old scale comes back at once.
  StopFreezeTime();
}

// --- Level and modes -----------------------------------------------------------------------------

void InputManager::GetLevelInfo(const InputLevelInfo& level) {
  // A value the level lacks leaves the present one in place. InitInputMode has to run after this
  // line, because the marker takes its position from m_BallSpawnPos.
  if (const std::optional<glm::vec2> spawn = level.BallSpawnPosition()) m_BallSpawnPos = *spawn;
  if (platform::Camera* camera = level.LevelCamera()) m_MainCamera = camera;
  InitInputMode();
}

void InputManager::HideBallOrigin() {
  ShowObject(m_SpawnPosFeedback, false);
}

// Brings the helper objects in line with m_InputType. It touches neither the phase nor a held
// node, so it can run again after Awake, when level data arrives or the mode changes.
void InputManager::InitInputMode() {
  switch (m_InputType) {
    case InputModes::SimpleOffset:
    case InputModes::Tap:
      ShowZoom(false, false);
      ShowObject(m_SpawnPosFeedback, false);
      break;
    case InputModes::FixedSpawnPosition:
      ShowZoom(false, false);
      if (platform::Transform* marker = m_SpawnPosFeedback.Get()) {
        marker->SetPosition(glm::vec3(m_BallSpawnPos, 0.0f));
        marker->gameObject().SetActive(true);
      }
      break;
    case InputModes::ZoomIn:
      // The zoom shows only while a node is held.
      ShowObject(m_SpawnPosFeedback, false);
      ShowZoom(m_InputPhase == InputPhase::GRABED,
               m_InputPhase == InputPhase::GRABED && m_ShowZoom);
      break;
    // These two modes leave the marker and the zoom objects as they are.
    case InputModes::AutoTap:
    case InputModes::Swipe:
      break;
  }
}

void InputManager::ShowZoom(bool cameraOn, bool viewOn) {
  ShowObject(m_ZoomCamera, cameraOn);
  ShowObject(m_ZoomedInView, viewOn);
}

// --- Queries -------------------------------------------------------------------------------------

bool InputManager::IsObstructedByUI() const {
  // Only a pointer touching the screen can be over a screen element: a lifted finger's last
  // position says nothing about the next touch.
  if (!PrimaryPointerTouches()) return false;
  for (const platform::ui::RaycastResult& hit :
       platform::ui::UIRaycaster::RaycastAll(platform::Input::PointerPosition(0))) {
    const platform::SceneObject* object = hit.object.Get();
    if (object != nullptr && m_SkipLayerMask.Contains(object->GetLayer())) return true;
  }
  return false;
}

void InputManager::GetFingerPos() {
  // Copied before the early returns below, so a pinned finger or a missing camera gives a movement
  // of zero and the accelerated drag stands still.
  m_PrevFingerPos = m_FingerPos;
  // On the desktop the secondary button pins the finger, to look at a node from elsewhere.
  if (platform::Input::GetMouseButton(c_SecondaryButton)) return;
  const platform::Camera* camera = m_MainCamera.Get();
  if (camera == nullptr) return;
  const platform::ScreenPoint screen = platform::Input::PointerPosition(0);
  // Distance from the camera to the plane z = 0: a camera at z = -10 gives 10. The z of the
  // converted point is then replaced by 0, so finger positions stay exactly in that plane.
  const float depth = -camera->transform().position().z;
  const glm::vec3 world = camera->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, depth));
  m_FingerPos = glm::vec3(world.x, world.y, 0.0f);
}

bool InputManager::SpamDelayPassed() const {
  // The timer is a sum of frame times, so rounding can leave it a hair short of the delay; the
  // tolerance lets such a sum count as due.
  return static_cast<double>(m_SpamTimer) + platform::Time::c_DueTolerance >=
         static_cast<double>(m_SpamDelay);
}

bool InputManager::TimerMeasuresHold() const {
  // In these modes m_SpamTimer advances only during a hold, so letting go too early cancels the
  // node. In SimpleOffset and Tap it also advances while waiting and measures the time since the
  // last accepted placement.
  return m_InputType == InputModes::FixedSpawnPosition || m_InputType == InputModes::ZoomIn ||
         m_InputType == InputModes::AutoTap;
}

// --- Each frame ----------------------------------------------------------------------------------

void InputManager::Update() {
  if (m_InputPhase == InputPhase::OFF || IsObstructedByUI()) return;
  if (m_InputPhase == InputPhase::WAITING) {
    UpdateWaiting();
  } else {
    UpdateGrabbed();
  }
}

void InputManager::FixedUpdate() {
  if (m_InputPhase != InputPhase::GRABED || m_InputType != InputModes::ZoomIn) {
    m_ShowZoom = false;
    return;
  }
  const platform::Physics2D* world = platform::Physics2D::Active();
  // Tested in the physics step with the finger position of the latest Update. The answer is kept
  // in m_ShowZoom, which UpdateZoom reads each frame to show or hide the view.
  m_ShowZoom = world != nullptr && world->OverlapCircle(glm::vec2(m_FingerPos), m_FingerRadius,
                                                        m_FingerDetectionMask) != nullptr;
}

void InputManager::UpdateWaiting() {
  if (m_InputType == InputModes::SimpleOffset || m_InputType == InputModes::Tap) {
    m_SpamTimer += platform::Time::deltaTime;
  }
  if (platform::Input::GetMouseButtonDown(c_PrimaryButton)) Press();
}

void InputManager::Press() {
  // Only the current position matters here. The first UpdateGrabbed makes it the previous one, so
  // the jump from the last touch to this one never counts as movement.
  GetFingerPos();
  m_BallIndex = c_NoBall;
  switch (m_InputType) {
    case InputModes::FixedSpawnPosition:
      m_BallPos = glm::vec3(m_BallSpawnPos, 0.0f);
      // Chosen so that finger plus offset starts exactly at the spawn point: spawn (0, 3) and
      // finger (2, 1) give (-2, 2). From then on the node keeps that distance from the finger.
      m_Offset = glm::vec3(m_BallSpawnPos - glm::vec2(m_FingerPos), -m_FingerPos.z);
      m_BallIndex = CreateBall(m_BallPos, true);
      break;
    case InputModes::ZoomIn:
      m_Offset = glm::vec3(m_PosOffset, 0.0f);
      m_BallPos = m_FingerPos + m_Offset;
      m_BallIndex = CreateBall(m_BallPos, true);
      ShowObject(m_ZoomCamera, true);
      break;
    case InputModes::Tap:
      m_BallPos = m_FingerPos;
      // A tap is over within this call and never reaches GRABED. The node is made even when the
      // delay has not passed, and is then cancelled with feedback.
      m_BallIndex = CreateBall(m_BallPos, true);
      if (SpamDelayPassed()) {
        m_SpamTimer = 0.0f;
        ValidateBall(m_BallIndex);
      } else {
        CancelBall(m_BallIndex, true);
      }
      break;
    case InputModes::SimpleOffset:
    case InputModes::AutoTap:
      m_Offset = glm::vec3(m_PosOffset, 0.0f);
      m_BallPos = m_FingerPos + m_Offset;
      // In AutoTap the held node only marks the place and is made without feedback; UpdateGrabbed
      // creates further nodes at its position.
      m_BallIndex = CreateBall(m_BallPos, m_InputType != InputModes::AutoTap);
      if (m_InputType == InputModes::AutoTap) {
        m_SpamTimer = 0.0f;
      } else if (m_UseTimeFreeze) {
        FreezeTime();
      }
      break;
    case InputModes::Swipe:
      break;
  }
  // The node this touch holds is the one just made, not whatever may later take its slot.
  m_DraggedBall.Reset();
  if (m_BallIndex != c_NoBall && m_InputType != InputModes::Tap) {
    if (BallManager* balls = Balls()) m_DraggedBall = balls->GetBall(m_BallIndex);
  }
  // A tap's node is placed or gone already: it takes no accessory.
  if (m_InputType != InputModes::Tap) RequestAccessory();
  // Validating a tap may have switched the input off (the goal was reached).
  if (m_InputType != InputModes::Tap && m_InputPhase != InputPhase::OFF) {
    m_InputPhase = InputPhase::GRABED;
  }
}

void InputManager::RequestAccessory() {
  // Cleared before the early returns, so hits from an earlier touch don't linger. The search is
  // centred on the finger, not on the node, which may be offset from it. m_HitCollider stays set
  // even when the collider found has no dispenser.
  m_HitCollider.Reset();
  m_HitDispenser.Reset();
  BallManager* balls = Balls();
  const platform::Physics2D* world = platform::Physics2D::Active();
  if (balls == nullptr || world == nullptr || m_BallIndex == c_NoBall) return;
  platform::Collider2D* collider =
      world->OverlapCircle(glm::vec2(m_FingerPos), BallManager::s_FixPointDetectionRange(),
                           balls->m_FixedPointDetectionFilter);
  if (collider == nullptr) return;
  m_HitCollider = collider;
  AccessoryDispenser* dispenser = collider->gameObject().GetComponent<AccessoryDispenser>();
  if (dispenser == nullptr) return;
  m_HitDispenser = dispenser;
  dispenser->RequestAccessory(balls->GetBall(m_BallIndex));
}

void InputManager::UpdateGrabbed() {
  if (m_InputType != InputModes::Swipe && DraggedBallLost()) {
    // Burnt, blown up or cleared away under the finger: the touch has nothing left to place.
    platform::Log::Info("InputManager: the dragged node is gone; the touch ends");
    m_InputPhase = InputPhase::WAITING;
    ForgetDraggedBall();
    return;
  }
  if (!PrimaryPointerTouches()) {
    // A release over a screen element left the node held with no finger down. The pointer's
    // last position is where it was lifted, over that element: nothing follows it, nothing is
    // placed from there, and a hold is not measured while nothing holds. Time since the last
    // placement still runs.
    if (!TimerMeasuresHold()) m_SpamTimer += platform::Time::deltaTime;
    return;
  }
  if (platform::Input::GetMouseButtonDown(c_PrimaryButton)) {
    PickUpHeldBall();
  } else {
    GetFingerPos();
  }
  if (m_InputType == InputModes::ZoomIn) UpdateZoom();
  MoveDraggedBall();

  m_SpamTimer += platform::Time::deltaTime;
  if (m_InputType == InputModes::AutoTap && SpamDelayPassed()) {
    const int placed = CreateBall(m_BallPos, true);
    m_SpamTimer = 0.0f;
    ValidateBall(placed);
    // That node may have reached the goal, which switches the input off and cancels this touch.
    if (m_InputPhase != InputPhase::GRABED) return;
  }
  if (!platform::Input::GetMouseButtonUp(c_PrimaryButton)) return;
  if (PrimaryPointerCanceled()) {
    // The system took the finger away (a call, the app sent to the background): the player did
    // not let go here, so nothing is placed.
    CancelTouch();
  } else {
    Release();
  }
}

void InputManager::UpdateZoom() {
  // Halfway between the finger and the offset position: finger (1, 1) with offset (0, 2) gives (1,
  // 2), so the zoom camera is centred between the two.
  const glm::vec3 middle = (m_FingerPos + (m_FingerPos + m_Offset)) * 0.5f;
  if (platform::Transform* camera = m_ZoomCamera.Get()) {
    camera->SetPosition(glm::vec3(middle.x, middle.y, middle.z - 1.0f));
  }
  platform::Transform* view = m_ZoomedInView.Get();
  if (view == nullptr) return;
  view->gameObject().SetActive(m_ShowZoom);
  if (!m_ShowZoom) return;
  view->SetPosition(middle + glm::vec3(m_ZoomViewOffset, 0.0f));
  // The view shows the zoom camera's picture, which the render stage makes once the camera
  // draws.
  platform::SpriteRenderer* picture = view->gameObject().GetComponent<platform::SpriteRenderer>();
  const platform::Transform* cameraTransform = m_ZoomCamera.Get();
  const platform::Camera* camera =
      cameraTransform != nullptr ? cameraTransform->gameObject().GetComponent<platform::Camera>()
                                 : nullptr;
  if (picture != nullptr && camera != nullptr && camera->targetTexture()) {
    picture->SetTextureOverride(camera->targetTexture(), camera->TargetSize());
  }
}

void InputManager::MoveDraggedBall() {
  // Here the node moves by the finger's movement times a gain for each axis, rather than staying
  // at a fixed offset. With a gain range of 1 to 3 and a straight curve, a frame's movement of
  // half m_AccelMaxDistance gives a gain of 2, so the node travels twice as far as the finger.
  if (m_UseOffsetAcceleration) {
    const glm::vec2 moved = glm::vec2(m_FingerPos) - glm::vec2(m_PrevFingerPos);
    m_CurrentMovementDist = glm::length(moved);
    // With no full-speed distance every movement is full speed.
    const float fraction = m_AccelMaxDistance > 0.0f ? m_CurrentMovementDist / m_AccelMaxDistance
                                                     : (m_CurrentMovementDist > 0.0f ? 1.0f : 0.0f);
    const float blend = std::clamp(m_AccelCurve.Evaluate(fraction), 0.0f, 1.0f);
    m_CurrentAccel =
        m_MinOffsetAcceleration + (m_OffsetAccelerationValue - m_MinOffsetAcceleration) * blend;
    m_BallPos.x += m_CurrentAccel.x * moved.x;
    m_BallPos.y += m_CurrentAccel.y * moved.y;
  } else {
    m_BallPos = m_FingerPos + m_Offset;
  }
  if (m_InputType == InputModes::Swipe) return;
  BallManager* balls = Balls();
  if (balls == nullptr) return;
  // The same test Release makes, so feedback appears once letting go would place the node. AutoTap
  // shows it from the start.
  const bool feedback = SpamDelayPassed() || m_InputType == InputModes::AutoTap;
  balls->SetBallPosition(m_BallIndex, m_BallPos, feedback, ECheckLinkType::NORMAL);
}

void InputManager::Release() {
  const int index = m_BallIndex;
  // Leave GRABED before validating: a node that reaches the goal switches the input off from
  // inside the validation, which must not cancel the node being placed.
  m_InputPhase = InputPhase::WAITING;
  switch (m_InputType) {
    case InputModes::SimpleOffset:
      if (SpamDelayPassed()) {
        // Set back only on a placement; a refused release lets the timer run on. With a delay of
        // 0.3 s, a release 0.2 s after the last placement cancels, and one at 0.35 s places.
        m_SpamTimer = 0.0f;
        ++m_InputCount;
        ValidateBall(index);
      } else {
        CancelBall(index, true);
      }
      break;
    case InputModes::FixedSpawnPosition:
    case InputModes::ZoomIn:
    case InputModes::AutoTap:
      if (!SpamDelayPassed()) {
        CancelBall(index, m_InputType != InputModes::AutoTap);
      } else {
        ++m_InputCount;
        ValidateBall(index);
      }
      // AutoTap is left out because Press sets its timer to zero.
      if (m_InputType != InputModes::AutoTap) m_SpamTimer = 0.0f;
      break;
    case InputModes::Tap:
    case InputModes::Swipe:
      break;
  }
  // Clears the hold but not the phase, so an OFF set during validation stays.
  ForgetDraggedBall();
}

bool InputManager::PrimaryPointerTouches() {
  return platform::Input::GetPointerDown(0) || platform::Input::GetPointer(0) ||
         platform::Input::GetPointerUp(0);
}

void InputManager::PickUpHeldBall() {
  GetFingerPos();
  // The finger's travel while it was up is no movement of the node.
  m_PrevFingerPos = m_FingerPos;
  // The spawn mode moves its node by the finger's movement from where the node is now.
  if (m_InputType == InputModes::FixedSpawnPosition) m_Offset = m_BallPos - m_FingerPos;
  // A new touch is a new hold; slow motion comes back with the finger, as at a press.
  if (TimerMeasuresHold()) m_SpamTimer = 0.0f;
  if (m_InputType == InputModes::SimpleOffset && m_UseTimeFreeze) FreezeTime();
}

bool InputManager::PrimaryPointerCanceled() const {
  for (int i = 0; i < platform::Input::touchCount(); ++i) {
    const platform::Touch touch = platform::Input::GetTouch(i);
    // Without a touch of finger 0, as with a mouse, the answer is false and the release counts as
    // an ordinary one.
    if (touch.fingerId == 0) return touch.phase == platform::TouchPhase::CANCELED;
  }
  return false;
}

void InputManager::CancelTouch() {
  // The cancel needs m_BallIndex, so it comes before ForgetDraggedBall clears it. Slow motion
  // needs no call here: its routine sees the same button release and gives the scale back.
  CancelBall(m_BallIndex, m_InputType != InputModes::AutoTap);
  if (TimerMeasuresHold()) m_SpamTimer = 0.0f;
  m_InputPhase = InputPhase::WAITING;
  ForgetDraggedBall();
}

// Drops the touch's hold without touching the node itself, so a node that still exists must be
// placed or cancelled first.
void InputManager::ForgetDraggedBall() {
  m_BallIndex = c_NoBall;
  m_DraggedBall.Reset();
  ShowZoom(false, false);
}

bool InputManager::DraggedBallLost() const {
  const Ball* dragged = m_DraggedBall.Get();
  const BallManager* balls = m_BallManager.Get();
  if (dragged == nullptr || balls == nullptr) return true;
  // The range test comes first, so GetBall is asked only for slots that exist. Comparing the node
  // itself catches a slot that now holds another one.
  return m_BallIndex < 0 || m_BallIndex >= balls->BallsCount() ||
         balls->GetBall(m_BallIndex) != dragged;
}

// --- Node manager calls --------------------------------------------------------------------------

int InputManager::CreateBall(glm::vec3 position, bool feedback) {
  BallManager* balls = Balls();
  if (balls == nullptr) {
    platform::Log::Warning("InputManager: no node manager; the touch places nothing");
    return c_NoBall;
  }
  return balls->CreateBall(position, feedback);
}

void InputManager::ValidateBall(int index) {
  if (BallManager* balls = Balls()) {
    balls->ValidateBall(index, true, false, ECheckLinkType::NORMAL, false);
  }
}

void InputManager::CancelBall(int index, bool feedback) {
  if (BallManager* balls = Balls()) balls->CancelBall(index, feedback);
}

// --- Slow motion ---------------------------------------------------------------------------------

void InputManager::FreezeTime() {
  // Must come before the scale is read: otherwise a press during slow motion would remember the
  // slowed scale as the one to go back to.
  StopFreezeTime();
  m_ScaleBeforeFreeze = platform::Time::timeScale;
  m_FreezeWrittenScale.reset();
  m_FreezeTimeRoutine = StartRoutine(FreezeTimeSequence());
}

void InputManager::StopFreezeTime() {
  if (m_FreezeTimeRoutine.IsRunning()) StopRoutine(m_FreezeTimeRoutine);
  m_FreezeTimeRoutine = {};
  // A stopped routine does not reach its own ending, so the scale is given back here, and only
  // while it is still the one the routine wrote. With nothing running and nothing written, the
  // call changes nothing.
  if (OwnsTimeScale()) platform::Time::timeScale = m_ScaleBeforeFreeze;
  m_FreezeWrittenScale.reset();
}

bool InputManager::OwnsTimeScale() const {
  // Exact comparison works because the stored value is the very one assigned, with no arithmetic
  // in between; a different value means someone else has set the scale.
  return m_FreezeWrittenScale.has_value() && platform::Time::timeScale == *m_FreezeWrittenScale;
}

void InputManager::WriteTimeScale(float scale) {
  platform::Time::timeScale = scale;
  m_FreezeWrittenScale = scale;
}

platform::Routine InputManager::FreezeTimeSequence() {
  const float start = platform::Time::timeScale;
  float elapsed = 0.0f;
  bool reached = false;
  while (true) {
    co_await platform::NextFrame();
    // A scale someone else set while we held (a phase, fever) is theirs to keep.
    if (m_FreezeWrittenScale.has_value() && !OwnsTimeScale()) break;
    if (platform::Input::GetMouseButtonUp(c_PrimaryButton)) {
      // Released before the first write: the scale is the one found at the touch, or another's.
      if (OwnsTimeScale()) platform::Time::timeScale = m_ScaleBeforeFreeze;
      break;
    }
    // The target needs writing only once, but the loop goes on, watching for the release or for
    // another owner of the scale.
    if (reached) continue;
    // Unscaled time keeps the ramp's length the same however slow the game has become.
    elapsed += platform::Time::unscaledDeltaTime;
    // Catches a delay of zero before the division below. It also ends the ramp on the exact
    // target, whatever the curve gives at its end.
    if (m_TimeFreezeDelai <= 0.0f || elapsed >= m_TimeFreezeDelai) {
      WriteTimeScale(m_TimeFreezeValue);
      reached = true;
      continue;
    }
    const float eased =
        std::clamp(m_TimeFreezeCurve.Evaluate(elapsed / m_TimeFreezeDelai), 0.0f, 1.0f);
    // From a scale of 1 to 0.2 over 0.4 s with a straight curve, 0.1 s gives eased 0.25 and a
    // scale of 0.8.
    WriteTimeScale(start + (m_TimeFreezeValue - start) * eased);
  }
  // Every way out of the loop passes here, so a later StopFreezeTime has no claim left on the
  // scale.
  m_FreezeWrittenScale.reset();
}

// --- Debug buttons -------------------------------------------------------------------------------

void InputManager::RegisterDebugButtons() {
  using platform::DebugPanel;
  m_DebugButtonsShown = true;
  // The actions keep a reference rather than a bare pointer and test it on each press, since the
  // manager can be destroyed while an action still exists.
  const platform::Ref<InputManager> self(this);
  DebugPanel::AddAction(c_DebugCategory, "Change Input", [self] {
    InputManager* input = self.Get();
    if (input == nullptr) return;
    // Any mode other than SimpleOffset goes to SimpleOffset, so the button leaves the remaining
    // modes but never returns to them.
    input->m_InputType =
        input->m_InputType == InputModes::SimpleOffset ? InputModes::Tap : InputModes::SimpleOffset;
    input->InitInputMode();
  });
  DebugPanel::AddAction(c_DebugCategory, "Change Node\nVisuals", [self] {
    InputManager* input = self.Get();
    if (BallManager* balls = input != nullptr ? input->Balls() : nullptr)
      balls->SwitchBallVisuals();
  });
  DebugPanel::AddAction(c_DebugCategory, "Reset\nCurrent Game",
                        [] { platform::SceneManager::LoadScene(c_GameSceneIndex); });
  DebugPanel::AddAction(c_DebugCategory, "Delete save", [] {
    // Deleted before the load, so the scene starts without the stored values.
    platform::Prefs::DeleteAll();
    platform::SceneManager::LoadScene(c_GameSceneIndex);
  });
  // Zoning sets, level loading and the level manager's seed are not built yet: "Cycle Zoning",
  // "Prev\nLvl", "Next\nLvl", "Seed To\nLevel Index" and "Cycle\nGeneration" join them.
}
