/*
 * Stands between the local publishing SDK and the screen: Awake builds three hidden placeholders
 * on one canvas, and Update ticks the SDK, then copies its state into them, so the SDK alone
 * decides what is shown. The debug entries act on the SDK as well, and the next Update draws the
 * result. s_Sdk is a plain pointer set from outside, so it is checked for null before each use.
 */
#include "core/sdk/LocalSdkDriver.h"

#include "core/screens/ScreenLayout.h"
#include "platform/debug/panel/DebugPanel.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/LocalPublisherSdk.h"
#include "platform/time/Time.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/tree/CanvasGroup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

const char* ScreenLabel(platform::LocalPublisherSdk::Screen::Kind kind) {
  switch (kind) {
    case platform::LocalPublisherSdk::Screen::Kind::INTERSTITIAL: return "Interstitial";
    case platform::LocalPublisherSdk::Screen::Kind::REWARDED_VIDEO: return "Rewarded video";
    case platform::LocalPublisherSdk::Screen::Kind::PRIVACY: return "Privacy settings";
  }
  // Reached for a kind not listed above, so the placeholder still has a name to show.
  return "Ad";
}

}  // namespace

void LocalSdkDriver::EnsureExists() {
  // This runs each time the startup scene is built; without the search a second driver would tick
  // the SDK twice per frame and ads would count down too fast.
  if (s_Sdk == nullptr || platform::FindObjectOfExactType<LocalSdkDriver>() != nullptr) return;
  platform::SceneObject* object = platform::SceneManager::CreateObject("LocalPublisherSdk");
  platform::SceneManager::DontDestroyOnLoad(*object);
  object->AddComponent<LocalSdkDriver>();
}

void LocalSdkDriver::Awake() {
  using platform::ui::RectTransform;
  gameObject().AddComponent<RectTransform>();
  gameObject().AddComponent<platform::ui::Canvas>()->m_SortOrder = c_SortOrder;
  gameObject().AddComponent<platform::ui::CanvasScaler>()->m_ReferenceResolution =
      ScreenLayout::c_ReferenceResolution;
  // Height 0 makes this one cover the screen, and Update fills in its text.
  m_Ad = MakePlaceholder(gameObject(), "AdPlaceholder", "", 0.0f, 0.0f);
  m_Banner = MakePlaceholder(gameObject(), "BannerPlaceholder", "Banner", -1.0f, 80.0f);
  m_CrossPromo = MakePlaceholder(gameObject(), "CrossPromoPlaceholder", "Cross-promotion", 20.0f, 60.0f);
  AddDebugEntries();
}

// Removed with the driver, so that a later driver's Awake does not add its entries beside the old
// ones.
void LocalSdkDriver::OnDestroy() { platform::DebugPanel::RemoveCategory(c_DebugCategory); }

void LocalSdkDriver::AddDebugEntries() {
  using platform::DebugPanel;
  using Settings = platform::LocalPublisherSdk::Settings;
  // The member pointer is copied into both lambdas because they outlive this call. s_Sdk is read
  // anew at each use, so a toggle reads off and ignores a switch while no SDK is wired.
  const auto toggle = [](const char* name, bool Settings::*flag) {
    DebugPanel::AddToggle(
        c_DebugCategory, name, [flag] { return s_Sdk != nullptr && s_Sdk->GetSettings().*flag; },
        [flag](bool on) {
          if (s_Sdk != nullptr) s_Sdk->GetSettings().*flag = on;
        });
  };
  toggle("Interstitial available", &Settings::interstitialAvailable);
  toggle("Rewarded video earned", &Settings::rewardedVideoEarned);
  // Through the SDK, so listeners waiting for a video hear that one became available.
  DebugPanel::AddToggle(
      c_DebugCategory, "Rewarded video available",
      [] { return s_Sdk != nullptr && s_Sdk->GetSettings().rewardedVideoAvailable; },
      [](bool on) {
        if (s_Sdk != nullptr) s_Sdk->SetRewardedVideoAvailable(on);
      });
  DebugPanel::AddAction(c_DebugCategory, "Finish the ad now", [] {
    if (s_Sdk != nullptr) s_Sdk->FinishScreen();
  });
}

// fromTop < 0 places the strip at the bottom; a height of 0 covers the whole screen.
LocalSdkDriver::Placeholder LocalSdkDriver::MakePlaceholder(platform::SceneObject& canvas,
                                                            const char* name, const char* text,
                                                            float fromTop, float height) {
  using platform::ui::RectTransform;
  platform::SceneObject* object = ScreenLayout::CreatePanel(canvas, name);
  if (height > 0.0f) {
    const bool bottom = fromTop < 0.0f;
    // The banner (-1, 80) gets y 0 and offset 0, so it sits on the bottom edge; the
    // cross-promotion (20, 60) gets y 1 and offset -20, so it hangs 20 units below the top edge.
    object->GetComponent<RectTransform>()->Place({0.5f, bottom ? 0.0f : 1.0f}, {0.5f, bottom ? 0.0f : 1.0f},
                                                 {0.0f, bottom ? 0.0f : -fromTop}, {540.0f, height});
  }
  ScreenLayout::AddBackdrop(*object, platform::Color(0.08f, 0.08f, 0.12f, height > 0.0f ? 0.85f : 0.92f));
  Placeholder placeholder{object->GetComponent<platform::ui::CanvasGroup>(),
                          ScreenLayout::AddTitle(*object, text, height > 0.0f ? 0.0f : 420.0f)};
  // A strip's label fills the strip, while the full-screen placeholder keeps its title 420 units
  // from the top.
  if (height > 0.0f) placeholder.label->rectTransform()->Stretch();
  SetShown(placeholder, false);
  return placeholder;
}

void LocalSdkDriver::SetShown(const Placeholder& placeholder, bool shown) {
  if (platform::ui::CanvasGroup* group = placeholder.group.Get()) {
    group->SetAlpha(shown ? 1.0f : 0.0f);
    // An ad covers the game and swallows its touches, as a real one would.
    group->m_BlocksRaycasts = shown;
    group->m_Interactable = shown;
  }
}

void LocalSdkDriver::Update() {
  if (s_Sdk == nullptr) return;
  // Ticked before the state is read, so a screen that ends in this tick is hidden in the same
  // frame.
  s_Sdk->Tick(platform::Time::unscaledDeltaTime);
  const auto& screen = s_Sdk->CurrentScreen();
  // The countdown rounds up and stops at 0: 4.2 s left reads 5, 0.3 s reads 1, and a remainder
  // below zero reads 0.
  m_Text = screen ? fmt::format("{} '{}' {}", ScreenLabel(screen->kind), screen->placement,
                                static_cast<int>(std::ceil(std::max(screen->remaining, 0.0f))))
                  : std::string();
  if (platform::ui::Label* label = m_Ad.label.Get()) label->m_Text = m_Text;
  // Set every frame from the SDK's state, so no copy of it is kept here that could fall out of
  // step.
  SetShown(m_Ad, screen.has_value());
  SetShown(m_Banner, s_Sdk->IsBannerShown());
  SetShown(m_CrossPromo, s_Sdk->IsCrossPromoShown());
}
