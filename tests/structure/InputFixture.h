/// @file The structure fixture with the engine's pointer input and UI in the frame, a main camera,
/// two anchor nodes to link to, and an input manager driven by synthetic pointer events.
#pragma once

#include "StructureFixture.h"
#include "support/InjectedInputStage.h"

#include "platform/debug/panel/DebugPanel.h"
#include "platform/engine/FrameStage.h"
#include "platform/input/Input.h"
#include "platform/render/components/Camera.h"
#include "platform/render/device/NullDevice.h"
#include "platform/scene/Destroy.h"
#include "platform/time/Time.h"
#include "platform/ui/UIResources.h"
#include "platform/ui/UIStage.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/UIScreen.h"
#include "structure/input/InputManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace structuretest {

/// Starts the engine's input frame, as the app's input stage does after polling SDL.

/// What became of each node the node manager made.
struct NodeRecord {
  platform::Ref<Ball> ball;
  bool createdWithFeedback = false;
  platform::Ref<platform::SceneObject> disappear;
  bool validated = false;
  bool playerPlaced = false;
  glm::vec3 validatedAt{0.0f};

  /// Cancelled with its feedback: the node is gone and its disappear effect left it, playing.
  bool CancelledWithFeedback() const {
    return !ball && !validated && disappear && disappear->activeSelf();
  }
  bool CancelledQuietly() const { return !ball && !validated && !CancelledWithFeedback(); }
};

class InputFixture : public StructureFixture {
 protected:
  /// An exact binary fraction, so frame times add up without rounding.
  static constexpr float c_Frame = 1.0f / 64.0f;
  /// Node position relative to the finger in these tests.
  static constexpr glm::vec2 c_Offset{0.0f, 1.0f};
  /// Where the tests' finger goes down: the node then sits between the two anchors, above them.
  static constexpr glm::vec3 c_Finger{0.0f, 0.5f, 0.0f};

  void SetUp() override {
    StructureFixture::SetUp();
    platform::Input::Reset();
    platform::ui::EventSystem::Main().Reset();
    platform::ui::UIScreen::Reset();
    platform::ui::UIResources::Reset();
    platform::DebugPanel::Reset();
    platform::Camera::SetScreenSize({540, 960});
    m_UI = std::make_unique<platform::ui::UIStage>(m_Device, nullptr, nullptr,
                                                   platform::Input::System());
    m_Engine.AddStage(m_InputFrames);
    m_Engine.AddStage(*m_UI);
    m_World->SetGravity({0.0f, 0.0f});

    platform::SceneObject* cameraObject = platform::SceneManager::CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    m_Camera = cameraObject->AddComponent<platform::Camera>();

    m_Balls = &Manager();
    m_Anchors = {&Placed(*m_Balls, -1.0f, 0.0f, true), &Placed(*m_Balls, 1.0f, 0.0f, true)};
    m_CreatedToken = BallManager::OnBallCreated().Subscribe([this](Ball& ball, bool feedback) {
      NodeRecord record;
      record.ball = &ball;
      record.createdWithFeedback = feedback;
      record.disappear = ball.m_DisappearFeedback;
      m_Nodes.push_back(record);
    });
    m_ValidatedToken = BallManager::OnBallValidated().Subscribe([this](Ball& ball, bool player) {
      for (NodeRecord& record : m_Nodes) {
        if (record.ball.Get() != &ball) continue;
        record.validated = true;
        record.playerPlaced = player;
        record.validatedAt = ball.transform().position();
      }
      if (m_OnValidated) m_OnValidated(ball);
    });
  }

  void TearDown() override {
    m_CreatedToken.Reset();
    m_ValidatedToken.Reset();
    platform::Engine::ResetGlobals();
    m_Engine.RemoveStage(*m_UI);
    m_Engine.RemoveStage(m_InputFrames);
    m_UI.reset();
    platform::Input::Reset();
    platform::ui::EventSystem::Main().Reset();
    platform::ui::UIScreen::Reset();
    platform::ui::UIResources::Reset();
    platform::DebugPanel::Reset();
    StructureFixture::TearDown();
  }

  /// An input manager set up by `configure` before it wakes, with its input on.
  InputManager& Input(const std::function<void(InputManager&)>& configure = {}) {
    platform::SceneObject* object = platform::SceneManager::CreateObject("InputManager");
    object->SetActive(false);
    InputManager* input = object->AddComponent<InputManager>();
    input->m_PosOffset = c_Offset;
    if (configure) configure(*input);
    object->SetActive(true);
    input->EnableInputs(true);
    m_Input = input;
    return *input;
  }

  /// Frames with no pointer event.
  void Frames(int count) { RunFrames(count, c_Frame); }
  /// Pixels of a world point on the test camera.
  platform::ScreenPoint ScreenOf(glm::vec3 world) const {
    const glm::vec3 screen = m_Camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  /// One frame in which the primary pointer does `action` at a world point.
  void Pointer(platform::PointerAction action, glm::vec3 world) {
    platform::Input::System().InjectPointer(0, action, ScreenOf(world));
    Frames(1);
  }
  void Press(glm::vec3 world = c_Finger) { Pointer(platform::PointerAction::PRESS, world); }
  void MoveTo(glm::vec3 world) { Pointer(platform::PointerAction::MOVE, world); }
  void Release(glm::vec3 world = c_Finger) { Pointer(platform::PointerAction::RELEASE, world); }
  /// Press, `holdFrames` frames held still, release.
  void Touch(int holdFrames, glm::vec3 world = c_Finger) {
    Press(world);
    Frames(holdFrames);
    Release(world);
  }

  /// The nodes made since set-up, anchors left out.
  std::vector<NodeRecord> Made() const {
    std::vector<NodeRecord> made;
    for (const NodeRecord& record : m_Nodes) {
      if (record.ball.Get() != m_Anchors[0] && record.ball.Get() != m_Anchors[1])
        made.push_back(record);
    }
    return made;
  }
  int ValidatedCount() const {
    int count = 0;
    for (const NodeRecord& record : Made()) count += record.validated ? 1 : 0;
    return count;
  }
  /// Ends one case of a table: the input manager goes, so do the nodes its touches left, and
  /// the records start again empty.
  void DropInputAndNodes() {
    platform::Destroy(m_Input->gameObject());
    for (const NodeRecord& record : Made()) {
      if (record.ball) m_Balls->CancelBall(record.ball->m_Index, false);
    }
    m_Nodes.clear();
    Frames(1);
  }
  /// Where the node the input holds is now.
  glm::vec3 DraggedPosition() const {
    const Ball* ball = m_Input->m_BallIndex >= 0 ? m_Balls->GetBall(m_Input->m_BallIndex) : nullptr;
    return ball != nullptr ? ball->transform().position() : glm::vec3(NAN);
  }

  platform::NullDevice m_Device;
  platform::testing::InjectedInputStage m_InputFrames;
  std::unique_ptr<platform::ui::UIStage> m_UI;
  platform::Camera* m_Camera = nullptr;
  BallManager* m_Balls = nullptr;
  std::vector<Ball*> m_Anchors;
  InputManager* m_Input = nullptr;
  std::vector<NodeRecord> m_Nodes;
  std::function<void(Ball&)> m_OnValidated;
  platform::SignalToken m_CreatedToken;
  platform::SignalToken m_ValidatedToken;
};

}  // namespace structuretest
