/// @file LocalSdkDriver: runs the local publishing SDK's clock and draws its placeholders.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

namespace platform {
class LocalPublisherSdk;
class SceneObject;
namespace ui {
class CanvasGroup;
class Label;
}  // namespace ui
}  // namespace platform

/// Lives across scene loads while the local SDK stand-in is wired. Each frame it advances the
/// SDK by the real frame time (so ads count down while the game is paused) and shows, on a
/// canvas above the game's, the placeholder of an interstitial, rewarded video or privacy
/// screen with its countdown, and of the banner and cross-promotion. The debug panel's "Local SDK"
/// category switches ad availability and the rewarded outcome, and ends a shown ad at once.
class LocalSdkDriver : public platform::Component {
 public:
  /// The local SDK wired for this run; null when another SDK is wired.
  static inline platform::LocalPublisherSdk* s_Sdk = nullptr;
  /// Above every game canvas.
  static constexpr int c_SortOrder = 1000;

  /// A persistent object with a driver for s_Sdk, unless one exists or no local SDK is wired.
  static void EnsureExists();

  static constexpr const char* c_DebugCategory = "Local SDK";

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  /// The text the ad placeholder shows now; empty when none is shown.
  const std::string& PlaceholderText() const { return m_Text; }

 private:
  struct Placeholder {
    platform::Ref<platform::ui::CanvasGroup> group;
    platform::Ref<platform::ui::Label> label;
  };
  Placeholder MakePlaceholder(platform::SceneObject& canvas, const char* name, const char* text,
                              float fromTop, float height);
  static void SetShown(const Placeholder& placeholder, bool shown);
  static void AddDebugEntries();

  Placeholder m_Ad;
  Placeholder m_Banner;
  Placeholder m_CrossPromo;
  std::string m_Text;
};
