/// @file BallManager: authored shapes, tracking of the highest nodes, freezing the structure.
#include "structure/manager/BallManager.h"

#include "platform/log/Log.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/RoutineWait.h"
#include "structure/accessories/NodeAccessory.h"
#include "structure/freeze/StructureFreeze.h"
#include "structure/links/Link.h"
#include "structure/nodes/Ball.h"
#include "structure/nodes/BallData.h"
#include "structure/nodes/StartingShapeData.h"

#include <glm/gtc/quaternion.hpp>

// --- Shapes --------------------------------------------------------------------------------------

void BallManager::CreateShape(const StartingShapeData* model, glm::vec2 pos, bool goalShape,
                              bool isConnected) {
  // A missing or empty shape creates nothing and is not treated as an error.
  if (model == nullptr || model->m_Balls.empty()) return;
  CreateShape(model->m_Balls, pos, goalShape, isConnected);
}

void BallManager::CreateShape(const std::vector<BallData>& ballDataList, glm::vec2 pos,
                              bool goalShape, bool isConnected) {
  if (ballDataList.empty()) return;
  // Every node exists before the first one searches, so each finds all its neighbours.
  std::vector<int> indices;
  indices.reserve(ballDataList.size());
  for (const BallData& data : ballDataList) {
    // Failed creations are stored too, as negative indices, so indices[i] keeps matching
    // ballDataList[i]. Positions are offsets from pos: an entry at (1, 2) with pos (10, 0) lands
    // at (11, 2).
    indices.push_back(
        CreateBall(glm::vec3(pos + data.m_Pos, 0.0f), false, m_BallPrefab, goalShape, isConnected));
  }
  for (std::size_t i = 0; i < ballDataList.size(); ++i) {
    const int index = indices[i];
    if (index < 0) continue;
    const BallData& data = ballDataList[i];
    // The search has to run before ValidateBall, which takes the size of the link buffer as the
    // number of connections to beat.
    SetBallPosition(index, glm::vec3(pos + data.m_Pos, 0.0f), false, ECheckLinkType::NORMAL);
    // Done before validation so that a fixed node without neighbours is not cancelled for having
    // no links. For other nodes it restores the default constraints.
    if (Ball* ball = SlotBall(index)) ball->Freeze(data.m_Fixed, true);
    ValidateBall(index, false, false, ECheckLinkType::NORMAL, false);
    // Validation may have cancelled the node, so it is looked up again before an accessory is
    // attached.
    Ball* ball = SlotBall(index);
    if (!data.m_Accessory || ball == nullptr) continue;
    platform::SceneObject* object = platform::Instantiate(
        *data.m_Accessory.Get(), ball->transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    NodeAccessory* accessory = object != nullptr ? object->GetComponent<NodeAccessory>() : nullptr;
    if (accessory == nullptr) {
      platform::Log::Error(
          "BallManager: the accessory template '{}' of a shape node holds no "
          "NodeAccessory",
          data.m_Accessory.m_Path);
      // The instance is of no use without the component and would stay in the scene; the remaining
      // nodes are still built.
      if (object != nullptr) platform::Destroy(*object);
      continue;
    }
    accessory->AttachToBall(*ball);
  }
  // Goal nodes are registered only after the whole shape is validated. Done earlier, links between
  // the shape's own nodes would already count as reaching the goal and connect the level to the
  // chief.
  if (goalShape) {
    for (const int index : indices) {
      if (index >= 0) m_GoalBalls.push_back(index);
    }
  }
}

// --- Tracking ------------------------------------------------------------------------------------

bool BallManager::IsSeen(const platform::Transform& target) const {
  const StructureCamera* camera = m_Cam.Get();
  // Without a camera everything counts as seen, so no node is recorded as hidden.
  return camera == nullptr || camera->IsVisble(target);
}

void BallManager::LateUpdate() {
  // Once the remembered node is back in view it is dropped, and the loop below can pick another
  // from those still hidden.
  if (const Ball* hidden = m_ClosestNonVisibleNode.Get();
      hidden != nullptr && IsSeen(hidden->transform())) {
    m_ClosestNonVisibleNode.Reset();
  }
  for (std::size_t slot = 0; slot < m_Balls.size(); ++slot) {
    const platform::Transform* transform = m_BallTrs[slot].Get();
    Ball* ball = m_Balls[slot].Get();
    // The m_IsLinked test keeps a node that is still being dragged out of the tracking.
    if (transform == nullptr || ball == nullptr || !ball->m_IsLinked || ball->IsGoal()) continue;
    const glm::vec3 position = transform->position();
    if (!m_HighestBall && ball->m_IsConnected) {
      m_HighestBall = ball;
      continue;
    }
    // Until a furthest node is known, the first one to get here only fills that role; its height
    // and visibility are compared from the next update on.
    if (const Ball* further = m_FurtherBall.Get()) {
      if (!IsSeen(*transform)) {
        const Ball* hidden = m_ClosestNonVisibleNode.Get();
        // Hidden nodes lie below the view, so the highest of them is the closest to it: of two at
        // y = -8 and y = -5, the second is kept.
        if (hidden == nullptr || position.y > hidden->transform().position().y) {
          m_ClosestNonVisibleNode = ball;
        }
      }
      const Ball* highest = m_HighestBall.Get();
      if (ball->m_IsConnected && highest != nullptr &&
          position.y > highest->transform().position().y) {
        m_HighestBall = ball;
      }
      if (position.x > further->transform().position().x) m_FurtherBall = ball;
    } else {
      m_FurtherBall = ball;
    }
  }
}

// --- Freezing ------------------------------------------------------------------------------------

void BallManager::FreezeAllBalls(Ball* startingBall, float delay, bool freezeLowerBallsOnly) {
  if (m_Balls.empty()) return;
  // The spreading effect is created on first use and kept for later calls.
  if (!m_StructureFreezer)
    m_StructureFreezer = &StructureFreeze::Create(m_FreezeSpreadParticlesPrefab);
  m_StructureFreezer->StartSpreading(startingBall, delay);

  // Nodes made from now on are not frozen by this call, even if they exist when it fires.
  const bool lowerOnly = freezeLowerBallsOnly && startingBall != nullptr;
  // The height limit is taken now, not when the delay ends. Starting from y = 4, a node at 4 is
  // included and one at 4.1 is not. Without a starting node there is no limit.
  const float top = startingBall != nullptr ? startingBall->transform().position().y : 0.0f;
  std::vector<platform::Ref<Ball>> balls;
  for (const platform::Ref<Ball>& ball : m_Balls) {
    const Ball* alive = ball.Get();
    if (alive == nullptr) continue;
    if (lowerOnly && alive->transform().position().y > top) continue;
    balls.push_back(ball);
  }
  StartRoutine(FreezeAfter(std::move(balls), delay));
}

platform::Routine BallManager::FreezeAfter(std::vector<platform::Ref<Ball>> balls, float delay) {
  // The list is a by-value parameter, so the coroutine owns it and can still use it after
  // FreezeAllBalls has returned.
  co_await platform::Wait(delay);
  for (const platform::Ref<Ball>& ref : balls) {
    Ball* ball = ref.Get();
    // State is tested after the wait because nodes may have been destroyed, frozen or disconnected
    // in the meantime.
    if (ball == nullptr || ball->IsFrozen() || !ball->m_IsConnected) continue;
    FreezeBallAndLinks(*ball);
  }
}

void BallManager::FreezeBallAndLinks(Ball& ball) {
  ball.Freeze(true, true);
  platform::SceneObject& object = ball.gameObject();
  // Counting down keeps the remaining indices usable when children go. If the count drops from 5
  // to 2 at i = 4, then 3 and 2 are skipped and the loop goes on with 1.
  for (std::size_t i = object.ChildCount(); i-- > 0;) {
    if (i >= object.ChildCount()) continue;  // freezing may end a link over its limit
    if (Link* link = object.GetChildAt(i).GetComponent<Link>()) link->FreezeLink();
  }
}

void BallManager::DestroyAllNonFrozenNodes() {
  // The bound is read again on each round, since CancelBall runs inside the loop.
  for (int i = 0; i < BallsCount(); ++i) {
    const Ball* ball = SlotBall(i);
    if (ball != nullptr && !ball->IsFrozen()) CancelBall(i, false);
  }
}
