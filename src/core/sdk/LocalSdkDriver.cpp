#include "core/sdk/LocalSdkDriver.h"

#include "core/screens/ScreenGroup.h"
#include "core/screens/ScreenTitle.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/LocalPublisherSdk.h"
#include "platform/time/Time.h"

#include <fmt/format.h>

#include <cmath>

namespace {

const char* ScreenLabel(platform::LocalPublisherSdk::Screen::Kind kind) {
  switch (kind) {
    case platform::LocalPublisherSdk::Screen::Kind::INTERSTITIAL: return "Interstitial";
    case platform::LocalPublisherSdk::Screen::Kind::REWARDED_VIDEO: return "Rewarded video";
    case platform::LocalPublisherSdk::Screen::Kind::PRIVACY: return "Privacy settings";
  }
  return "Ad";
}

}  // namespace

void LocalSdkDriver::EnsureExists() {
  if (s_Sdk == nullptr || platform::FindObjectOfExactType<LocalSdkDriver>() != nullptr) return;
  platform::SceneObject* object = platform::SceneManager::CreateObject("LocalPublisherSdk");
  platform::SceneManager::DontDestroyOnLoad(*object);
  object->AddComponent<LocalSdkDriver>();
}

void LocalSdkDriver::Awake() {
  m_Ad = MakePlaceholder("AdPlaceholder", "");
  m_Banner = MakePlaceholder("BannerPlaceholder", "Banner");
  m_CrossPromo = MakePlaceholder("CrossPromoPlaceholder", "Cross-promotion");
}

LocalSdkDriver::Placeholder LocalSdkDriver::MakePlaceholder(const char* name, const char* text) {
  platform::SceneObject* object = gameObject().CreateChild(name);
  Placeholder placeholder{object->AddComponent<ScreenGroup>(), object->AddComponent<ScreenTitle>()};
  placeholder.title->m_Text = text;
  SetShown(placeholder, false);
  return placeholder;
}

void LocalSdkDriver::SetShown(const Placeholder& placeholder, bool shown) {
  if (ScreenGroup* group = placeholder.group.Get()) {
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(shown);
    group->SetInteractable(shown);
  }
}

void LocalSdkDriver::Update() {
  if (s_Sdk == nullptr) return;
  s_Sdk->Tick(platform::Time::unscaledDeltaTime);
  const auto& screen = s_Sdk->CurrentScreen();
  m_Text = screen ? fmt::format("{} '{}' {}", ScreenLabel(screen->kind), screen->placement,
                                static_cast<int>(std::ceil(std::max(screen->remaining, 0.0f))))
                  : std::string();
  if (ScreenTitle* title = m_Ad.title.Get()) title->m_Text = m_Text;
  SetShown(m_Ad, screen.has_value());
  SetShown(m_Banner, s_Sdk->IsBannerShown());
  SetShown(m_CrossPromo, s_Sdk->IsCrossPromoShown());
}
