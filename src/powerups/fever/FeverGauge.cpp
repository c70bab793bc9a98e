/*
 * Builds and refreshes the on-screen fever gauge: a disc that takes taps, a radial ring for the
 * energy and a star icon. Awake creates the widgets in code and keeps references to them;
 * LateUpdate then polls the controller, activator and game phase every frame instead of listening
 * to their signals. A tap goes through OnTap to the activator, and its result shows at the next
 * refresh.
 */
#include "powerups/fever/FeverGauge.h"

#include "core/phases/FSMManager.h"
#include "core/screens/ScreenLayout.h"
#include "core/screens/views/GameView.h"
#include "platform/math/Color.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "powerups/fever/FeverActivator.h"
#include "powerups/fever/FeverController.h"

#include <cmath>

namespace {

constexpr platform::Color c_Back{0.12f, 0.14f, 0.2f, 0.55f};
constexpr platform::Color c_Filling{1.0f, 0.62f, 0.22f, 1.0f};
constexpr platform::Color c_Full{1.0f, 0.36f, 0.2f, 1.0f};
constexpr platform::Color c_IconIdle{1.0f, 1.0f, 1.0f, 0.55f};

}  // namespace

FeverGauge* FeverGauge::CreateOnGameScreen() {
  GameView* view = GameView::Instance();
  // The gauge lives under the game view, so without one nothing is created and the caller gets
  // null.
  if (view == nullptr) return nullptr;
  platform::SceneObject* holder = view->gameObject().CreateChild("FeverGauge");
  // The screen lays out only what stands in its rectangles.
  holder->AddComponent<platform::ui::RectTransform>()->Stretch({0.0f, 0.0f}, {0.0f, 0.0f});
  return holder->AddComponent<FeverGauge>();
}

void FeverGauge::Awake() {
  platform::SceneObject* back =
      ScreenLayout::AddBox(gameObject(), "FeverGaugeBack", {1.0f, 0.0f}, {-64.0f, 210.0f}, {c_Size, c_Size}, c_Back);
  m_Root = back;
  if (auto* image = back->GetComponent<platform::ui::Image>()) {
    image->m_Sprite = "disc";
    image->m_Type = platform::ui::Image::Type::SIMPLE;
  }
  platform::SceneObject* fill = back->CreateChild("Fill");
  // Centred in the disc and 8 units smaller, which leaves a margin of 4 on each side.
  fill->AddComponent<platform::ui::RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                                            {c_Size - 8.0f, c_Size - 8.0f});
  platform::ui::Image* ring = fill->AddComponent<platform::ui::Image>();
  ring->m_Sprite = "ring";
  ring->m_Type = platform::ui::Image::Type::FILLED;
  ring->m_FillMethod = platform::ui::Image::FillMethod::RADIAL_360;
  ring->m_FillOrigin = 2;
  // The ring and the star lie over the disc but take no raycasts, so a tap on them reaches the
  // button behind.
  ring->m_RaycastTarget = false;
  m_Fill = ring;
  platform::SceneObject* icon = back->CreateChild("Icon");
  icon->AddComponent<platform::ui::RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {40.0f, 40.0f});
  platform::ui::Image* star = icon->AddComponent<platform::ui::Image>();
  star->m_Sprite = "star";
  star->m_RaycastTarget = false;
  m_Icon = star;
  platform::ui::Button* button = back->AddComponent<platform::ui::Button>();
  m_TapToken = button->onClick.Subscribe([this] { OnTap(); });
  // Refreshes at once, so the gauge does not appear for a frame with default fill and colours, or
  // in a level that hides it.
  LateUpdate();
}

void FeverGauge::OnDestroy() { m_TapToken.Reset(); }

void FeverGauge::OnTap() {
  FeverController* fever = FeverController::Instance();
  if (fever == nullptr || fever->State() != FeverController::EState::FULL) return;
  // SetTrigger ignores a gauge that is already armed, so repeated taps need no handling here.
  if (FeverActivator* activator = fever->Activator()) activator->SetTrigger();
}

bool FeverGauge::Shown() const {
  const platform::SceneObject* root = m_Root.Get();
  return root != nullptr && root->activeSelf();
}

float FeverGauge::ShownFill() const {
  const platform::ui::Image* fill = m_Fill.Get();
  // Reports what the ring draws, which is 0 during a cooldown whatever the energy, and 0 if the
  // ring is gone.
  return fill != nullptr ? fill->m_FillAmount : 0.0f;
}

void FeverGauge::LateUpdate() {
  platform::SceneObject* root = m_Root.Get();
  if (root == nullptr) return;
  const FeverController* fever = FeverController::Instance();
  const FSMManager* fsm = FSMManager::Instance();
  // Every condition must hold: an active fever, the GAME phase and a level other than the first.
  // The static IsFirstLevel applies the same rule that keeps the controller from gathering there.
  const bool show = fever != nullptr && fever->IsActive() && fsm != nullptr &&
                    fsm->currentPhase() == GamePhase::GAME && !FeverController::IsFirstLevel();
  // Only the disc and its children are switched, not this component's own object, so LateUpdate
  // keeps running and can show them again.
  if (root->activeSelf() != show) root->SetActive(show);
  if (!show) return;
  const bool full = fever->State() == FeverController::EState::FULL;
  const FeverActivator* activator = fever->Activator();
  // A missing activator counts as not armed, so a full ring goes on pulsing.
  const bool armed = activator != nullptr && activator->IsTrigger();
  if (platform::ui::Image* fill = m_Fill.Get()) {
    fill->m_FillAmount = fever->State() == FeverController::EState::COOLDOWN ? 0.0f : fever->EnergyPercent();
    // Full and waiting for a tap (or a node): the ring breathes so the thumb finds it.
    const float pulse = full && !armed ? 0.75f + 0.25f * std::sin(platform::Time::unscaledTime * 8.0f) : 1.0f;
    const platform::Color colour = full ? c_Full : c_Filling;
    // The pulse swings the alpha between 0.5 and 1, since 0.75 plus or minus 0.25 gives those
    // ends, roughly 1.3 times a second. It runs on unscaled time, so slowing the game does not
    // slow it; once armed, or when not full, the factor is a steady 1.
    fill->m_Color = platform::Color{colour.r, colour.g, colour.b, colour.a * pulse};
  }
  // The icon turns solid white only in FULL and falls back to its faint tint in every other state.
  if (platform::ui::Image* icon = m_Icon.Get()) icon->m_Color = full ? platform::Color::White() : c_IconIdle;
}
