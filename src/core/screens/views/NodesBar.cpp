/// @file NodesBar: its balls, the pop queues and the warning pulse.
#include "core/screens/views/NodesBar.h"

#include "core/screens/ScreenLayout.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float c_BallSize = 12.0f;
constexpr float c_BallGap = 2.0f;
constexpr platform::Color c_NormalBall{0.95f, 0.97f, 1.0f, 1.0f};
constexpr platform::Color c_BonusBall{1.0f, 0.78f, 0.3f, 1.0f};
constexpr platform::Color c_Back{0.12f, 0.14f, 0.2f, 0.45f};

}  // namespace

void NodesBar::DescribeFields(platform::FieldList& fields) { fields.Add("m_BlinkSpeed", m_BlinkSpeed); }

void NodesBar::Awake() {
  // 36 balls × (12 + 2) + 12 gives 516 units, which fits the 540-unit reference width.
  const float width = c_MaxShownBalls * (c_BallSize + c_BallGap) + 12.0f;
  platform::SceneObject* back = ScreenLayout::AddBox(gameObject(), "NodesBarBack", {0.5f, 0.0f}, {0.0f, 128.0f},
                                                     {width, c_BallSize + 14.0f}, c_Back);
  m_NodesBarBackground = back->GetComponent<platform::ui::Image>();
  m_NodesBarBackground->m_RaycastTarget = false;
  // Every ball image is created once, up front; Redraw then only switches them on or off and tints
  // them.
  for (int i = 0; i < c_MaxShownBalls; ++i) {
    platform::SceneObject* ball = back->CreateChild("Ball");
    ball->AddComponent<platform::ui::RectTransform>()->Place(
        {0.0f, 0.5f}, {0.0f, 0.5f}, {6.0f + static_cast<float>(i) * (c_BallSize + c_BallGap), 0.0f},
        {c_BallSize, c_BallSize});
    platform::ui::Image* image = ball->AddComponent<platform::ui::Image>();
    image->m_Sprite = "disc";
    image->m_RaycastTarget = false;
    m_Balls.emplace_back(image);
  }
  Redraw();
}

void NodesBar::Init(int nodeCount) {
  // Clearing also empties the queues, so balls still waiting from earlier cannot pop in on top of
  // the new supply.
  ClearNodes();
  for (int i = 0; i < nodeCount; ++i) SpawnNode(false);
  Redraw();
}

void NodesBar::AddNodes(int amount, bool isBonus) {
  if (amount <= 0) return;
  (isBonus ? m_BonusNodesToSpawn : m_NodesToSpawn) += amount;
  // Queued balls count at once: 2 shown plus 4 queued makes 6, above the limit of 5, so the pulse
  // stops before any of them appears.
  CheckBlink();
}

void NodesBar::SpendNode() {
  if (m_VisibleNodes.empty()) return;
  // The front entry is the oldest; removing it shifts the others down one place, so the row closes
  // up to the left.
  m_VisibleNodes.erase(m_VisibleNodes.begin());
  if (static_cast<int>(m_VisibleNodes.size()) <= c_WarningFlashNodeCount) m_Blinking = true;
  Redraw();
}

void NodesBar::ClearNodes() {
  m_VisibleNodes.clear();
  m_NodesToSpawn = 0;
  m_BonusNodesToSpawn = 0;
  // Without this reset, time left over from the old queue would make the next queue's first ball
  // pop early.
  m_NodeSpawnTimer = 0.0f;
  m_BonusNodeSpawnTimer = 0.0f;
  Redraw();
}

void NodesBar::CheckBlink() {
  if (VisibleCount() + QueuedCount() > c_WarningFlashNodeCount) {
    m_Blinking = false;
    // LateUpdate writes the back's colour only while blinking, so the normal colour must be
    // restored here or the bar would stay at its last red.
    if (platform::ui::Image* back = m_NodesBarBackground.Get()) back->m_Color = c_Back;
  }
}

void NodesBar::SpawnNode(bool isBonus) { m_VisibleNodes.push_back(isBonus); }

void NodesBar::LateUpdate() {
  const float delta = platform::Time::deltaTime;
  // The normal queue and its timer stand still until a frame begins with no bonus balls waiting.
  if (m_BonusNodesToSpawn > 0) {
    m_BonusNodeSpawnTimer += delta;
    // A long frame pops several balls and keeps the remainder: 0.2 s at 0.06 s per ball pops three
    // and carries about 0.02 s over.
    while (m_BonusNodesToSpawn > 0 && m_BonusNodeSpawnTimer >= c_BonusNodeSpawnDelay) {
      m_BonusNodeSpawnTimer -= c_BonusNodeSpawnDelay;
      --m_BonusNodesToSpawn;
      SpawnNode(true);
    }
    Redraw();
  } else if (m_NodesToSpawn > 0) {
    m_NodeSpawnTimer += delta;
    while (m_NodesToSpawn > 0 && m_NodeSpawnTimer >= c_NodeSpawnDelay) {
      m_NodeSpawnTimer -= c_NodeSpawnDelay;
      --m_NodesToSpawn;
      SpawnNode(false);
    }
    Redraw();
  }
  if (m_Blinking) {
    if (platform::ui::Image* back = m_NodesBarBackground.Get()) {
      // The cosine is mapped from -1..1 to 0..1, so the red channel swings between 0.55 at t = 1
      // and 0.95 at t = 0.
      const float t = std::clamp((std::cos(platform::Time::time * m_BlinkSpeed) + 1.0f) * 0.5f, 0.0f, 1.0f);
      back->m_Color = platform::Color{0.55f + 0.4f * (1.0f - t), 0.14f, 0.2f, 0.6f};
    }
  }
}

void NodesBar::Redraw() {
  for (std::size_t i = 0; i < m_Balls.size(); ++i) {
    platform::ui::Image* ball = m_Balls[i].Get();
    if (ball == nullptr) continue;
    // Image i shows entry i; entries past the last image stay counted and come into view as older
    // ones are spent.
    const bool shown = i < m_VisibleNodes.size();
    ball->gameObject().SetActive(shown);
    if (shown) ball->m_Color = m_VisibleNodes[i] ? c_BonusBall : c_NormalBall;
  }
}
