/// @file FeverActivator: sets the fever off from the next node the player places.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"

class Ball;
class BallManager;
class FeverController;
class FeverEffect;

/// Watches the nodes: while the gauge is full (and armed, in TRIGGER mode) the node being
/// dragged shows the fever look and the next node the player places uses the gauge and builds
/// the column from itself. A node the game places never does.
class FeverActivator : public platform::Component {
 public:
  enum class EActivationType : int { AUTOMATIC = 0, TRIGGER = 1 };

  void DescribeFields(platform::FieldList& fields) override;
  void Awake() override;
  void OnDestroy() override;

  /// The gauge was tapped while full: armed (TRIGGER mode), once.
  void SetTrigger();
  /// Disarms without telling anyone (the level ended).
  void ClearState() { m_IsTrigger = false; }
  bool IsFeverActive() const;
  bool IsTrigger() const { return m_IsTrigger; }
  void OnBallCreated(Ball& ball, bool feedback);
  void OnBallValidated(Ball& ball, bool playerPlaced);
  void OnFeverEnd();

  /// Raised when the arming changes.
  static platform::Signal<FeverActivator&, bool>& OnFeverTriggerChange();

  EActivationType m_ActivationType = EActivationType::AUTOMATIC;
  int m_NodesCount = 10;
  platform::Ref<FeverEffect> m_FeverBuildingEffect;
  platform::Ref<FeverController> m_FeverController;
  bool m_IsTrigger = false;

 private:
  bool Full() const;

  platform::SignalToken m_ValidatedToken;
  platform::SignalToken m_CreatedToken;
  platform::SignalToken m_EndToken;
};
