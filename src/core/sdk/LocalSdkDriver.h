/// @file LocalSdkDriver: runs the local publishing SDK's clock and draws its placeholders.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class LocalPublisherSdk;
class SceneObject;
}  // namespace platform

class ScreenGroup;
class ScreenTitle;

/// Lives across scene loads while the local SDK stand-in is wired. Each frame it advances the
/// SDK by the real frame time (so ads count down while the game is paused) and shows the
/// placeholder of an interstitial, rewarded video or privacy screen with its countdown, and of
/// the banner and cross-promotion.
class LocalSdkDriver : public platform::Component {
 public:
  /// The driver to create, once, in the start-up scene; null when another SDK is wired.
  static inline platform::LocalPublisherSdk* s_Sdk = nullptr;

  /// A persistent object with a driver for s_Sdk, unless one exists or no local SDK is wired.
  static void EnsureExists();

  void Awake() override;
  void Update() override;

  /// The text the ad placeholder shows now; empty when none is shown.
  const std::string& PlaceholderText() const { return m_Text; }

 private:
  struct Placeholder {
    platform::Ref<ScreenGroup> group;
    platform::Ref<ScreenTitle> title;
  };
  Placeholder MakePlaceholder(const char* name, const char* text);
  static void SetShown(const Placeholder& placeholder, bool shown);

  Placeholder m_Ad;
  Placeholder m_Banner;
  Placeholder m_CrossPromo;
  std::string m_Text;
};
