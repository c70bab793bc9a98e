/*
 * Drives the game camera from two sources: a follow rule run each frame and tweens started by
 * phase changes. Update calls the selected rule through a member pointer in the menu, game and
 * minigame phases; the rule refreshes m_Target from the leading node and moves part of the way
 * there. The shop and success phases start a glide or a pull-back on the same transform instead.
 * MoveTo resets the framing for a level, and FollowSideways has to come after it to take effect.
 * The managers are looked up repeatedly, because they may appear later than the camera.
 */
#include "ui/cameras/MainCamera.h"

#include "core/abtests/ABTestManager.h"
#include "level/lifecycle/LevelManager.h"
#include "core/phases/FSMManager.h"
#include "platform/input/Input.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/EaseField.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/shortcuts/TransformTweens.h"
#include "structure/input/InputManager.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

/// The shop's glide: a second of ease-in-out, so the view settles on the tower softly.
constexpr float c_ShopGlideDuration = 1.0f;
/// Squared distance under which the camera counts as arrived (half a unit).
constexpr float c_InPositionSqrDistance = 0.25f;

}  // namespace

REGISTER_COMPONENT(MainCamera);

platform::SceneObject* MainCamera::CreateForGameScene() {
  const std::shared_ptr<platform::SceneObject> authored = platform::Resources::LoadTemplate(c_Template);
  // Both components are required: without a camera there is nothing to render with, and without
  // MainCamera nothing would follow the structure.
  if (authored && authored->GetComponent<MainCamera>() != nullptr &&
      authored->GetComponent<platform::Camera>() != nullptr) {
    return platform::Instantiate(*authored);
  }
  platform::Log::Error("The game camera '{}' did not load (or lacks its camera); a default one follows the structure",
                       c_Template);
  platform::SceneObject* object = platform::SceneManager::CreateObject("Main Camera");
  object->SetTag("MainCamera");
  object->transform().SetPosition({0.0f, 0.0f, -c_ZPos});
  // The camera goes on before MainCamera, whose Awake looks it up on the same object.
  object->AddComponent<platform::Camera>();
  object->AddComponent<MainCamera>();
  return object;
}

void MainCamera::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_StartingHeight", m_StartingHeight);
  fields.Add("m_TransitionDuration", m_TransitionDuration);
  fields.Add("m_TransitionEase", m_TransitionEase);
  fields.Add("m_ZoomOutSizeMargin", m_ZoomOutSizeMargin);
  fields.Add("m_ShopHeightOffset", m_ShopHeightOffset);
  fields.Add("m_CurrentMovementType", m_CurrentMovementType);
  fields.Add("m_MovingOffset", m_MovingOffset);
  fields.Add("m_Speed", m_Speed);
  fields.Add("m_OnlyGoUp", m_OnlyGoUp);
}

void MainCamera::Awake() {
  m_Cam = GetComponent<platform::Camera>();
  // Starting from its own position means the camera has nowhere to drift while there is no node to
  // follow.
  m_Target = transform().position();
  FindManagers();
  if (!m_Cam) {
    platform::Log::Error("MainCamera on '{}' has no camera to drive", gameObject().GetName());
  } else {
    // Narrower screens than the reference keep its width, so the tower never gets cut at the
    // sides on a tall phone.
    const float aspect = m_Cam->aspect();
    // The reference aspect is 0.5625. At an aspect of 0.45 the size grows by 1.25, and the half
    // width, 1.25 × 0.45 = 0.5625 times the old size, equals that of the reference screen.
    if (aspect > 0.0f && aspect < m_RefAspect()) {
      m_Cam->m_OrthographicSize *= m_RefAspect() / aspect;
    }
    // Stored after the widening, so MoveTo restores the size that fits this screen.
    m_InitialSize = m_Cam->m_OrthographicSize;
  }
  // The field and the member pointer must change together: the field is what gets reported, the
  // pointer is what Update calls.
  m_CurrentMovementType = EMovementType::VERTICAL;
  m_Movement = &MainCamera::VerticalMovement;
  m_AuthoredMovingOffset = m_MovingOffset;
}

void MainCamera::OnEnable() {
  if (!m_FSM) FindManagers();
  Subscribe();
}

// Dropping the token stops phase reactions while disabled; OnEnable subscribes again.
void MainCamera::OnDisable() { m_PhaseToken.Reset(); }

void MainCamera::Start() {
  FindManagers();
  Subscribe();
  const ABTest3DValues mode3D = ABTestManager::s_3DMode();
  if (!mode3D || !m_Cam) return;
  // Written as a negated range so that NaN is refused too. Zero would make m_ZPos divide by zero,
  // as it divides by the tangent of half this angle.
  if (!(mode3D.m_FOV > 0.0f && mode3D.m_FOV < 180.0f)) {
    platform::Log::Error("MainCamera: the 3D mode's field of view {} is not between 0 and 180 degrees; "
                         "the camera stays orthographic",
                         mode3D.m_FOV);
    return;
  }
  m_Cam->m_Orthographic = false;
  m_Cam->m_FieldOfView = mode3D.m_FOV;
}

void MainCamera::Update() {
  // Managers made after the camera (or again after a reload) are picked up here.
  if (!m_FSM || !m_Balls || !m_Level) FindManagers();
  // Returns at once while the token is held, so calling it every frame adds no second handler.
  Subscribe();
  const GamePhase phase = CurrentPhase();
  // In other phases the rule must rest, or it would pull against the shop glide or the success
  // pull-back on the same transform.
  if (phase == GamePhase::MAIN_MENU || phase == GamePhase::GAME || phase == GamePhase::MINIGAME) {
    (this->*m_Movement)();
  }
}

void MainCamera::LateUpdate() {
  if (!m_Cam || m_Cam->m_Orthographic) return;
  glm::vec3 position = transform().position();
  // The distance depends on the orthographic size, which the pull-back animates, so it is worked
  // out anew each frame. This also overrides the z that the follow rule wrote in Update.
  position.z = -m_ZPos();
  transform().SetPosition(position);
}

void MainCamera::OnDestroySpecific() {
  m_PhaseToken.Reset();
  // Both tweens move this object's transform and must not outlive it.
  m_ZoomOutSequence.Kill();
  m_ShopGlide.Kill();
}

// --- Queries -------------------------------------------------------------------------------------

bool MainCamera::IsVisble(const platform::Transform& target) const {
  // With the camera at y 10 and a half height of 5, objects count as visible down to y 4.
  return target.position().y >= transform().position().y - m_YSize() - c_NonVisibleMargin;
}

bool MainCamera::InPosition() {
  // The structure may have grown since the last Update, so the check is made against the current
  // top and not an old target.
  RefreshVerticalTarget();
  const glm::vec3 offset = transform().position() - m_Target;
  return glm::dot(offset, offset) < c_InPositionSqrDistance;
}

float MainCamera::m_YSize() const { return m_Cam ? m_Cam->m_OrthographicSize : 0.0f; }

float MainCamera::m_XSize() const { return m_Cam ? m_Cam->m_OrthographicSize * m_Cam->aspect() : 0.0f; }

float MainCamera::m_ZPos() const {
  if (!m_Cam || m_Cam->m_Orthographic) return c_ZPos;
  // At distance d a perspective view shows d × tan(FOV / 2) above its centre; solving for the
  // orthographic half height gives d. A size of 5 at 90 degrees gives a distance of 5.
  return m_Cam->m_OrthographicSize / std::tan(glm::radians(m_Cam->m_FieldOfView) * 0.5f);
}

bool MainCamera::GoUpInput() const {
  const InputManager* input = InputManager::Instance();
  if (input != nullptr && input->m_InputType == InputManager::InputModes::AutoTap) return true;
  return !platform::Input::GetMouseButton(0) && !platform::Input::GetMouseButton(1);
}

bool MainCamera::GoUpBallPos() const { return !m_OnlyGoUp || m_Target.y > transform().position().y; }

bool MainCamera::GoRightBallPos() const { return m_Target.x > transform().position().x; }

// --- Commands ------------------------------------------------------------------------------------

glm::vec3 MainCamera::ViewPosition() const { return transform().position(); }

void MainCamera::MoveTo(glm::vec3 pos) {
  // A tween still running would overwrite the position or size set below.
  m_ZoomOutSequence.Kill();
  m_ShopGlide.Kill();
  const glm::vec3 placed{pos.x, pos.y + m_StartingHeight, pos.z - m_ZPos()};
  transform().SetPosition(placed);
  // The target moves along with the camera, otherwise the next follow step would head back towards
  // the previous level's target.
  m_Target = placed;
  if (m_Cam) m_Cam->m_OrthographicSize = m_InitialSize;
  // A sideways level set its own rule; the next level, played after a loss or without the ending
  // minigame that turns it back, must not keep it.
  m_MovingOffset = m_AuthoredMovingOffset;
  ChangeMovementType(EMovementType::VERTICAL);
}

void MainCamera::FollowSideways(float movingOffset) {
  // Only the offset and the rule change; the sideways rule updates just the target's x, so the
  // height set by MoveTo is kept.
  m_MovingOffset = movingOffset;
  ChangeMovementType(EMovementType::HORIZONTAL);
}

void MainCamera::ChangeMovementType(EMovementType type) {
  switch (type) {
    case EMovementType::VERTICAL: m_Movement = &MainCamera::VerticalMovement; break;
    case EMovementType::HORIZONTAL: m_Movement = &MainCamera::HorizontalMovement; break;
    default:
      platform::Log::Error("MainCamera.ChangeMovementType: {} is not a movement type (VERTICAL 0, "
                           "HORIZONTAL 1); the follow rule stays {}",
                           static_cast<int>(type), static_cast<int>(m_CurrentMovementType));
      // Leaving before the assignment below keeps m_CurrentMovementType in agreement with
      // m_Movement.
      return;
  }
  m_CurrentMovementType = type;
}

void MainCamera::ZoomOut() {
  if (!m_Cam) return;
  // The view covers the level's height or the highest node, whichever is greater.
  float top = static_cast<float>(m_Level ? m_Level->m_CurrentLevelHeight : 0);
  if (const Ball* highest = HighestBall()) top = std::max(top, highest->transform().position().y);
  // The centre rises to h above the level's start and the half height becomes h plus the margin,
  // so the bottom edge ends one margin below the start. With a top of 20, a margin of 5 and a
  // start of 0, h is 17 and the view spans -5 to 39.
  const float h = 0.6f * top + 5.0f;
  const float startingLevelHeight = static_cast<float>(m_Level ? m_Level->StartingLevelHeight() : 0);

  m_ZoomOutSequence.Kill();
  // The lambdas hold their own reference and test it on each call, so a destroyed camera is
  // neither read nor written.
  const platform::Ref<platform::Camera> cam = m_Cam;
  platform::Tween size = platform::Tweens::To(
      [cam] { return cam ? cam->m_OrthographicSize : 0.0f; },
      [cam](float value) {
        if (cam) cam->m_OrthographicSize = value;
      },
      h + m_ZoomOutSizeMargin, m_TransitionDuration);
  m_ZoomOutSequence = platform::Tweens::Sequence();
  // The move and the widening share duration and ease, so they progress in step.
  m_ZoomOutSequence
      .Append(platform::Tweens::DOMoveY(transform(), h + startingLevelHeight, m_TransitionDuration)
                  .SetEase(m_TransitionEase))
      .Join(size.SetEase(m_TransitionEase));
  platform::Tweens::Bind(m_ZoomOutSequence, Id(), [self = platform::Ref<MainCamera>(this)] {
    return static_cast<bool>(self);
  });
}

// --- Follow rules --------------------------------------------------------------------------------

void MainCamera::VerticalMovement() {
  // Refreshed even while a finger holds the camera, so GoUpBallPos compares with the current top
  // and the camera catches up on release.
  RefreshVerticalTarget();
  if ((GoUpInput() || CurrentPhase() == GamePhase::MINIGAME) && GoUpBallPos()) MoveTowardsTarget();
}

void MainCamera::HorizontalMovement() {
  if (const Ball* further = FurtherBall()) m_Target.x = further->transform().position().x + m_MovingOffset;
  // The minigame ignores a held pointer, but the direction check still applies.
  if ((GoUpInput() || CurrentPhase() == GamePhase::MINIGAME) && GoRightBallPos()) MoveTowardsTarget();
}

void MainCamera::RefreshVerticalTarget() {
  // Without a node the target keeps its last height.
  if (const Ball* highest = HighestBall()) m_Target.y = highest->transform().position().y + m_MovingOffset;
}

void MainCamera::MoveTowardsTarget() {
  // At speed 2 a 0.02 s frame covers 4% of the remaining way, so the motion slows as it nears the
  // target. The clamp makes a frame longer than half a second land on the target instead of
  // overshooting.
  const float t = std::clamp(m_Speed * platform::Time::deltaTime, 0.0f, 1.0f);
  const glm::vec3 position = transform().position();
  transform().SetPosition(position + (m_Target - position) * t);
}

// --- Phases --------------------------------------------------------------------------------------

void MainCamera::OnGamePhaseStarted(GamePhase phase) {
  if (phase == GamePhase::SHOP) GlideToShop();
  if (phase == GamePhase::SUCCESS) ZoomOut();
}

void MainCamera::GlideToShop() {
  const Ball* highest = HighestBall();
  // Without a structure there is nothing to frame below the shop: the camera stays.
  if (highest == nullptr) return;
  // The view is centred at x 0 and keeps its depth. With the default offset of -10, a top at y 30
  // puts the camera at y 20.
  const glm::vec3 end{0.0f, highest->transform().position().y + m_ShopHeightOffset, transform().position().z};
  m_ShopGlide.Kill();
  m_ShopGlide = platform::Tweens::DOMove(transform(), end, c_ShopGlideDuration).SetEase(platform::Ease::IN_OUT_SINE);
}

void MainCamera::FindManagers() {
  // Only empty references are looked up, so repeated calls keep the managers already found.
  if (!m_Balls) m_Balls = BallManager::Instance();
  if (!m_FSM) m_FSM = FSMManager::Instance();
  if (!m_Level) m_Level = LevelManager::Instance();
}

void MainCamera::Subscribe() {
  // A disabled camera must not subscribe, because Update and Start also come through here and
  // OnDisable has already dropped the token.
  if (!m_FSM || m_PhaseToken.IsSubscribed() || !isActiveAndEnabled()) return;
  // The handler captures a bare this, so the token has to be reset before the object goes;
  // OnDisable and OnDestroySpecific both do so.
  m_PhaseToken = m_FSM->onGamePhaseStarted.Subscribe([this](GamePhase phase) { OnGamePhaseStarted(phase); });
}

// NONE is not among the phases Update accepts, so the camera holds still until a phase manager
// exists.
GamePhase MainCamera::CurrentPhase() const { return m_FSM ? m_FSM->currentPhase() : GamePhase::NONE; }

Ball* MainCamera::HighestBall() const {
  // Callers have to check for nullptr before reading a position.
  if (!m_Balls) return nullptr;
  return m_Balls->HighestBall();
}

Ball* MainCamera::FurtherBall() const {
  if (!m_Balls) return nullptr;
  return m_Balls->FurtherBall();
}
