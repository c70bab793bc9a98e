/// @file NodesBar: the node supply as a row of little balls.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace platform::ui {
class Image;
}

/// The supply shown as balls: the start supply appears at once, added nodes pop in one by one
/// (bonus ones first, faster and gold), a spent node takes the oldest ball away, and the bar's
/// back pulses red while 5 or fewer are left. At most c_MaxShownBalls are drawn; the count of
/// balls is kept whatever is drawn.
class NodesBar : public platform::Component {
 public:
  static constexpr int c_WarningFlashNodeCount = 5;
  static constexpr float c_NodeSpawnDelay = 0.2f;
  static constexpr float c_BonusNodeSpawnDelay = 0.06f;
  static constexpr int c_MaxShownBalls = 36;

  void DescribeFields(platform::FieldList& fields) override;
  void Awake() override;
  void LateUpdate() override;

  /// Clears the bar, then shows `nodeCount` balls at once.
  void Init(int nodeCount);
  /// Queues `amount` balls to pop in.
  void AddNodes(int amount, bool isBonus);
  /// Takes the oldest ball away; nothing when none is shown.
  void SpendNode();
  /// Hides every ball and empties both queues.
  void ClearNodes();
  /// Stops the warning pulse once enough balls are shown or coming.
  void CheckBlink();

  int VisibleCount() const { return static_cast<int>(m_VisibleNodes.size()); }
  int QueuedCount() const { return m_NodesToSpawn + m_BonusNodesToSpawn; }
  bool Blinking() const { return m_Blinking; }

  float m_BlinkSpeed = 3.0f;

 private:
  void SpawnNode(bool isBonus);
  void Redraw();

  platform::Ref<platform::ui::Image> m_NodesBarBackground;
  std::vector<platform::Ref<platform::ui::Image>> m_Balls;
  /// One entry per shown ball, oldest first: whether it is a bonus ball.
  std::vector<bool> m_VisibleNodes;
  int m_NodesToSpawn = 0;
  int m_BonusNodesToSpawn = 0;
  float m_NodeSpawnTimer = 0.0f;
  float m_BonusNodeSpawnTimer = 0.0f;
  bool m_Blinking = false;
};
