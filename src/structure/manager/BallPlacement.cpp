/// @file BallManager: moving the dragged node, its link search and previews, and validation.
#include "structure/manager/BallManager.h"

#include "structure/paths/PathNode.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/Collider2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/accessories/AccessoryDispenser.h"
#include "structure/fixing/NodeFixingPoint.h"
#include "structure/links/LinkPreview.h"
#include "structure/nodes/Ball.h"

#include <algorithm>
#include <cmath>

// --- Line of sight -------------------------------------------------------------------------------

bool BallManager::IntersectionCheck(glm::vec2 source, glm::vec2 dest, ECheckLinkType type) const {
  // True means the way is clear. With the check switched off, type NONE or no physics world,
  // nothing can block, so every pair of points passes.
  if (!m_CheckForLinkCollisions || type == ECheckLinkType::NONE) return true;
  const platform::Physics2D* world = platform::Physics2D::Active();
  if (world == nullptr) return true;
  // SOFT has its own mask; the other types left at this point share m_LinkCollisionMask.
  const platform::LayerMask mask =
      type == ECheckLinkType::SOFT ? m_LinkSoftCollisionMask : m_LinkCollisionMask;
  // The offset gives the direction and its length limits the ray, so things beyond dest do not
  // count. From (0, 0) to (3, 4) the offset is (3, 4) and the distance 5. A hit means blocked,
  // hence the negated result.
  const glm::vec2 offset = dest - source;
  const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y);
  return !world->Raycast(source, offset, distance, mask);
}

// --- Search --------------------------------------------------------------------------------------

void BallManager::RefreshSearchSlots() {
  // Goal flags only matter for the goal rule, which looks at the candidates and the dragged
  // node alone: the manager applies it after the search, so a search reads one position per
  // slot and the search's own goal rule sees no goal nodes.
  m_SearchSlots.resize(m_BallTrs.size());
  for (std::size_t slot = 0; slot < m_BallTrs.size(); ++slot) {
    const platform::Transform* transform = m_BallTrs[slot].Get();
    if (transform == nullptr) {
      // A dead node keeps an empty slot instead of being skipped. Slot numbers must stay equal to
      // indices in m_BallTrs, because the candidates found are used directly as indices there and
      // in SlotBall.
      m_SearchSlots[slot] = LinkSearchSlot::Empty();
      continue;
    }
    const glm::vec3 position = transform->position();
    m_SearchSlots[slot] = LinkSearchSlot::Node(glm::vec2(position.x, position.y));
  }
}

// All or nothing: when OnlyGoalCandidates answers true the whole list is emptied, not just the
// goal slots. The goal state comes from the picture shown at this moment, so a goal node whose
// picture OnGoalConnection has replaced is judged as an ordinary one.
void BallManager::ApplyGoalRule(int index, std::vector<int>& candidates) const {
  const auto isGoal = [this](int slot) {
    const Ball* ball = SlotBall(slot);
    return ball != nullptr && ball->IsGoal();
  };
  if (LinkSearch::OnlyGoalCandidates(isGoal(index), candidates, isGoal)) candidates.clear();
}

// Really moves the node, then fills *m_LinkBuffer with the slots it could link to from there. Both
// dragging and ValidateBall go through here, so each trial position also updates the fixing point
// and dispenser. Callers must run RefreshSearchSlots first and have m_LinkBuffer set. False means
// the slot holds no node, and the buffer then keeps its old content.
bool BallManager::PlaceAndSearch(int index, glm::vec3 position, ECheckLinkType type) {
  Ball* ball = SlotBall(index);
  if (ball == nullptr) return false;

  // Fixing points and dispensers within reach of the finger.
  const platform::Physics2D* world = platform::Physics2D::Active();
  // The circle is centred on the requested position, before any snapping. Measured from the
  // snapped position, the point would always stay in reach and the node could not be pulled off
  // it.
  platform::Collider2D* found =
      world != nullptr
          ? world->OverlapCircle(glm::vec2(position.x, position.y), s_FixPointDetectionRange(),
                                 m_FixedPointDetectionFilter)
          : nullptr;
  if (found != nullptr) {
    m_FixingPointDetection = found;
    m_CurrentFixingPoint = found->GetComponent<NodeFixingPoint>();
    // The dispenser is remembered until nothing is in reach, so the repeated calls of one drag ask
    // for a single accessory instead of one per step.
    if (!m_CurrentAccessoryDispenser) {
      if (AccessoryDispenser* dispenser = found->GetComponent<AccessoryDispenser>()) {
        m_CurrentAccessoryDispenser = dispenser;
        dispenser->RequestAccessory(ball);
      }
    }
  } else {
    // OnLeave has to come before the resets below, which drop the only reference used to reach the
    // point.
    if (NodeFixingPoint* previous = m_CurrentFixingPoint.Get()) previous->OnLeave(*ball);
    m_FixingPointDetection.Reset();
    m_CurrentFixingPoint.Reset();
    m_CurrentAccessoryDispenser.Reset();
  }

  // Only x and y snap; z stays as the caller gave it. The search below starts from the snapped
  // place too, so the links found match where the node sits.
  if (const NodeFixingPoint* point = m_CurrentFixingPoint.Get()) {
    const glm::vec2 snap = point->GetSnappingPoint();
    position.x = snap.x;
    position.y = snap.y;
  }
  ball->transform().SetPosition(position);

  std::vector<int>& buffer = *m_LinkBuffer;
  const glm::vec2 from(position.x, position.y);
  // Stays an empty function when no check applies; the search gets it in that form.
  LinkSearch::SightCheck sight;
  if (m_CheckForLinkCollisions && type != ECheckLinkType::NONE) {
    sight = [this, type](glm::vec2 source, glm::vec2 dest) {
      return IntersectionCheck(source, dest, type);
    };
  }
  // A search set in m_CandidateSearch replaces the built-in one completely. It gets the same
  // arguments and must leave its result in the same buffer, which the goal rule then filters.
  if (m_CandidateSearch) {
    m_CandidateSearch(m_SearchSlots, index, from, c_DefaultMaxLinkCount, sight, buffer);
  } else {
    m_LinkSearch.Find(m_SearchSlots, index, from, c_DefaultMaxLinkCount, sight, buffer);
  }
  ApplyGoalRule(index, buffer);
  return true;
}

void BallManager::SetBallPosition(int index, glm::vec3 position, bool showFeedback,
                                  ECheckLinkType type) {
  if (SlotBall(index) == nullptr) return;
  // Other nodes may have moved since the last call, so their positions are read again before each
  // search.
  RefreshSearchSlots();
  PlaceAndSearch(index, position, type);
  if (!showFeedback) return;
  if (Ball* ball = SlotBall(index)) ShowPreviews(*ball);
}

// Pairs preview i with candidate i and hides the previews left over. With a link count of 3 and
// two candidates in reach, previews 0 and 1 are drawn and preview 2 is hidden.
void BallManager::ShowPreviews(Ball& ball) {
  const std::vector<int>& buffer = *m_LinkBuffer;
  const glm::vec3 from = ball.transform().position();
  const float reach = s_MaxSqrDistance();
  const int count = s_MaxLinkCount();
  int shown = 0;
  for (int i = 0; i < count; ++i) {
    LinkPreview* preview = static_cast<std::size_t>(i) < m_LinkPreviews.size()
                               ? m_LinkPreviews[static_cast<std::size_t>(i)].Get()
                               : nullptr;
    const platform::Transform* target =
        i < static_cast<int>(buffer.size())
            ? m_BallTrs[static_cast<std::size_t>(buffer[static_cast<std::size_t>(i)])].Get()
            : nullptr;
    bool show = false;
    if (target != nullptr) {
      const glm::vec3 to = target->position();
      const float dx = to.x - from.x;
      const float dy = to.y - from.y;
      // Both sides are squared, which saves the root. A candidate exactly at the limit is not
      // shown.
      show = dx * dx + dy * dy < reach;
    }
    if (show) {
      // Counted even when no preview object exists for this index, so the range circle still
      // appears while a link is possible.
      ++shown;
      if (preview != nullptr) preview->Define(ball.transform(), *target);
    } else if (preview != nullptr) {
      preview->Hide();
    }
  }
  if (shown == 0) {
    ball.HideRange();
    return;
  }
  ball.ShowRange();
  if (NodeFixingPoint* point = m_CurrentFixingPoint.Get()) point->OnHover(ball);
}

// --- Validation ----------------------------------------------------------------------------------

void BallManager::ValidateBall(int index, bool playerPlaced, bool freeze, ECheckLinkType type,
                               bool isLight) {
  Ball* ball = SlotBall(index);
  if (ball == nullptr) {
    HideAllPreviews();
    return;
  }
  if (!m_LinkBuffer) {
    CancelBall(index, true);
    HideAllPreviews();
    return;
  }

  // A quick flick ends far from where the node was aimed: release it at the recent position
  // that links best. The current position wins ties, then older entries over newer ones.
  const glm::vec3 current = ball->transform().position();
  // The starting best is the current position with the count left in the buffer by the last
  // search. With 1 connection here and 2, 3, 3 in the history from oldest to newest, the maximum
  // goes 1, 2, 3 and the older of the two 3s is kept.
  m_CurrentBallPos = glm::vec2(current.x, current.y);
  m_MaxConnections = static_cast<int>(m_LinkBuffer->size());
  RefreshSearchSlots();
  const std::vector<glm::vec3> history = ball->m_PositionHistory;  // newest first
  for (auto entry = history.rbegin(); entry != history.rend(); ++entry) {
    PlaceAndSearch(index, *entry, type);
    const int connections = static_cast<int>(m_LinkBuffer->size());
    if (connections > m_MaxConnections) {
      m_MaxConnections = connections;
      m_CurrentBallPos = glm::vec2(entry->x, entry->y);
    }
  }
  // The trials left the node, the buffer and the fixing point at the newest history entry.
  // Searching once more at the winner brings all three back in step, with z set to 0.
  PlaceAndSearch(index, glm::vec3(m_CurrentBallPos, 0.0f), type);
  // A copy, so the links made below do not depend on what later calls do to the shared buffer.
  const std::vector<int> candidates = *m_LinkBuffer;

  // A fixing point takes the node only if it can link to something. Both references are dropped
  // afterwards, so the next node does not start out attached to this point.
  if (NodeFixingPoint* point = m_CurrentFixingPoint.Get();
      point != nullptr && !candidates.empty()) {
    point->OnFix(*ball);
    m_CurrentFixingPoint.Reset();
    m_FixingPointDetection.Reset();
  }
  HideAllPreviews();

  // A node without candidates is still accepted if it is frozen or already linked, since something
  // else then holds it.
  if (!m_AllowDisconnectedBalls && candidates.empty() && !ball->IsFrozen() && !ball->m_IsLinked) {
    CancelBall(index, true);
    return;
  }

  if (platform::RigidBody2D* body = ball->RB()) {
    body->SetBodyType(platform::RigidbodyType2D::DYNAMIC);
  }
  ball->EnableCollider(true);

  for (const int slot : candidates) {
    Ball* other = SlotBall(slot);
    if (other == nullptr) continue;
    LevelPlacement* level = Level();
    // Reaching a goal is handled while the level reports no connection, and it notifies every goal
    // node, not just the one touched. The test uses the slot list because IsGoal can change its
    // answer once OnGoalConnection swaps the picture.
    if (level != nullptr && !level->ConnectedToChief() &&
        std::find(m_GoalBalls.begin(), m_GoalBalls.end(), slot) != m_GoalBalls.end()) {
      level->ConnectToChief();
      for (const int goal : m_GoalBalls) {
        if (Ball* goalBall = SlotBall(goal)) goalBall->OnGoalConnection();
      }
    }
    // Each AddLink must be followed by its AddReverseLink before the next candidate: the reverse
    // link takes this node's m_MostRecentLink as its primary. Making all the links first would tie
    // every reverse link to the last one. The path graph is likewise joined in both directions.
    ball->AddLink(other->transform(), freeze);
    if (PathNode* path = ball->m_PathfindingData.Get()) path->ConnectNode(other->m_PathfindingData);
    other->AddReverseLink(ball->transform(), freeze);
    if (PathNode* path = other->m_PathfindingData.Get()) path->ConnectNode(ball->m_PathfindingData);
  }

  if (!ball->IsGoal() && ball->m_IsConnected) {
    const Ball* highest = m_HighestBall.Get();
    if (highest == nullptr || ball->transform().position().y > highest->transform().position().y) {
      m_HighestBall = ball;
    }
  }

  if (playerPlaced) {
    if (LevelPlacement* level = Level()) level->AddBall();
  }

  ball->OnPlacement();
  // A light node is frozen without the frozen picture, then given the light one. This comes after
  // the linking loop because SetLightSprite also recolours the links recorded so far.
  if (freeze) ball->Freeze(true, !isLight);
  if (isLight) ball->SetLightSprite();

  // A listener may take the node away; the sound plays where it was validated.
  const glm::vec3 at = ball->transform().position();
  OnBallValidated().Invoke(*ball, playerPlaced);
  if (!m_PlaceBallSound.empty()) {
    platform::Audio::System().PlayAtPoint(m_PlaceBallSound,
                                          platform::AudioPosition{at.x, at.y, at.z});
  }
}
