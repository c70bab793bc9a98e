/// @file MainCamera: the game camera that frames the player's structure.
#pragma once

#include "core/phases/GamePhase.h"
#include "core/singletons/SingletonMB.h"
#include "platform/scene/FieldTraits.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"
#include "platform/tween/Ease.h"
#include "platform/tween/sequence/TweenSequence.h"
#include "level/generation/LevelCamera.h"
#include "level/lifecycle/LevelViewCamera.h"
#include "level/zoning/ZoningView.h"
#include "structure/manager/StructureCamera.h"

#include <glm/vec3.hpp>

#include <utility>

namespace platform {
class Camera;
class SceneObject;
class Transform;
}  // namespace platform

class Ball;
class BallManager;
class FSMManager;
class LevelManager;

/// Frames the structure. In a normal level it rises with the highest node; in a horizontal
/// level it moves right with the right-most node. It stands still while a finger is on the
/// screen (except in the auto-tap mode), so the view does not slide under a node being placed,
/// and catches up after the release. On entering the shop it glides to a fixed height below the
/// top of the structure; on success it pulls back and widens to show the whole tower.
///
/// It is the one authority on what is still on screen (IsVisble): only the bottom edge counts.
/// In the 3D mode it becomes a perspective camera whose distance makes the plane z = 0 look as
/// the orthographic framing would.
class MainCamera : public SingletonMB<MainCamera>,
                   public StructureCamera,
                   public LevelCamera,
                   public LevelViewCamera,
                   public ZoningView {
 public:
  /// Follow rules.
  enum class EMovementType {
    VERTICAL = 0,    // rises with the highest node
    HORIZONTAL = 1,  // moves right with the right-most node
  };

  /// How far below the bottom edge of the view an object may be and still count as visible.
  static constexpr float c_NonVisibleMargin = 1.0f;
  /// The reference screen; narrower screens keep its width.
  static constexpr float c_RefHeight = 2208.0f;
  static constexpr float c_RefWidth = 1242.0f;
  /// Camera distance from the plane z = 0 in orthographic mode.
  static constexpr float c_ZPos = 25.0f;
  /// The game scene's camera as authored: a camera with this component and its scene data.
  static constexpr const char* c_Template = "Cameras/MainCamera";

  /// Makes the game scene's camera from c_Template; when that does not load (logged), from a
  /// plain camera and this class's defaults, so the structure is still followed.
  static platform::SceneObject* CreateForGameScene();

  void DescribeFields(platform::FieldList& fields) override;
  /// Finds its camera and the managers, widens narrow screens to the reference width, keeps the
  /// resulting size as the level's and selects the vertical rule.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Finds the managers that were made after it and, in the 3D mode, switches to perspective.
  void Start() override;
  /// Runs the follow rule in the phases where the structure is built or shown.
  void Update() override;
  /// Keeps a perspective camera at its distance.
  void LateUpdate() override;
  void OnDestroySpecific() override;

  // --- Queries ---------------------------------------------------------------------------------
  /// True unless the object is more than c_NonVisibleMargin below the bottom edge of the view;
  /// objects above or beside the view count as visible.
  bool IsVisble(const platform::Transform& target) const override;
  /// First refreshes the vertical target, then true when the camera is within 0.5 units of it.
  bool InPosition() override;
  /// Half the view height (the orthographic size).
  float m_YSize() const;
  /// Half the view width.
  float m_XSize() const;
  /// Width over height of the reference screen: 0.5625.
  static constexpr float m_RefAspect() { return c_RefWidth / c_RefHeight; }
  /// Distance from the plane z = 0: c_ZPos orthographic, else the distance at which the
  /// perspective view at depth 0 is as high as the orthographic one.
  float m_ZPos() const;
  /// The finger does not hold the camera still: always in the auto-tap mode, otherwise only
  /// while neither the primary nor the secondary pointer button is held.
  bool GoUpInput() const;
  /// The vertical rule may move the camera: always, unless it may only go up and its target is
  /// not above it.
  bool GoUpBallPos() const;
  /// The horizontal rule may move the camera: only towards a target right of it.
  bool GoRightBallPos() const;
  platform::Camera* Cam() const { return m_Cam.Get(); }
  EMovementType CurrentMovementType() const { return m_CurrentMovementType; }

  // --- Commands --------------------------------------------------------------------------------
  /// Places the camera for a level starting at `pos`: m_StartingHeight above it, at its distance
  /// along the viewing axis, with the level's initial size and the authored upward follow rule
  /// (a sideways level asks for its own afterwards). Stops a pull-back in progress.
  void MoveTo(glm::vec3 pos) override;
  /// LevelViewCamera: the camera's position, half the view's height, the upward-only rule.
  glm::vec3 ViewPosition() const override;
  float ViewHalfHeight() const override { return m_YSize(); }
  /// ZoningView: the background reaches the view's half-height and the pull-back's margin
  /// beyond the level's ends.
  float ZoningHalfHeight() const override { return m_YSize(); }
  float ZoningZoomOutMargin() const override { return m_ZoomOutSizeMargin; }
  bool OnlyGoesUp() const override { return m_OnlyGoUp; }
  void SetOnlyGoUp(bool onlyGoUp) override { m_OnlyGoUp = onlyGoUp; }
  /// LevelCamera: a sideways level follows the right-most node, `movingOffset` ahead of it.
  void FollowSideways(float movingOffset) override;
  /// Selects the follow rule; any other value is logged as an error and changes nothing.
  void ChangeMovementType(EMovementType type);
  /// The success pull-back: up and wider, so the whole tower shows.
  void ZoomOut();

  // --- Authored --------------------------------------------------------------------------------
  /// Height above the level's start at which MoveTo places the camera.
  float m_StartingHeight = 0.0f;
  /// Seconds and ease of the success pull-back.
  float m_TransitionDuration = 1.0f;
  platform::Ease m_TransitionEase = platform::Ease::IN_OUT_SINE;
  /// Added to the view size at the end of the pull-back.
  float m_ZoomOutSizeMargin = 5.0f;
  /// Vertical offset from the highest node when the shop opens.
  float m_ShopHeightOffset = -10.0f;
  EMovementType m_CurrentMovementType = EMovementType::VERTICAL;
  /// Distance kept ahead of the followed node (horizontal levels set it).
  float m_MovingOffset = 0.0f;
  /// Fraction of the way to the target covered per second.
  float m_Speed = 2.0f;
  /// The vertical rule never moves the camera down (the level manager sets it).
  bool m_OnlyGoUp = false;

  // --- Run time --------------------------------------------------------------------------------
  platform::Ref<platform::Camera> m_Cam;
  /// m_MovingOffset as authored, given back when a level is placed.
  float m_AuthoredMovingOffset = 0.0f;
  /// Where the camera is heading.
  glm::vec3 m_Target{0.0f};
  platform::Ref<BallManager> m_Balls;
  platform::Ref<FSMManager> m_FSM;
  platform::Ref<LevelManager> m_Level;
  /// The success pull-back while it runs.
  platform::TweenSequence m_ZoomOutSequence;
  /// The orthographic size the level starts with.
  float m_InitialSize = 0.0f;

 private:
  using Movement = void (MainCamera::*)();

  void VerticalMovement();
  void HorizontalMovement();
  /// m_Target.y follows the highest node, when there is one.
  void RefreshVerticalTarget();
  /// Covers the fraction m_Speed × frame time of the way to m_Target.
  void MoveTowardsTarget();
  void OnGamePhaseStarted(GamePhase phase);
  /// Glides to a fixed height below the top of the structure.
  void GlideToShop();
  void FindManagers();
  void Subscribe();
  GamePhase CurrentPhase() const;
  Ball* HighestBall() const;
  Ball* FurtherBall() const;

  Movement m_Movement = &MainCamera::VerticalMovement;
  platform::SignalToken m_PhaseToken;
  platform::Tween m_ShopGlide;
};

template <>
struct platform::EnumNames<MainCamera::EMovementType> {
  static constexpr std::pair<MainCamera::EMovementType, const char*> c_Values[] = {
      {MainCamera::EMovementType::VERTICAL, "VERTICAL"},
      {MainCamera::EMovementType::HORIZONTAL, "HORIZONTAL"}};
};
