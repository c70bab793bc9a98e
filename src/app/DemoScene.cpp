/*
 * Builds the demo scene in two steps: the platform's render demo fills the world, then a canvas
 * with a caption, a button and a toast box is laid over it. The button and the toast box are
 * separate objects, joined by one small component on the button that holds a reference to the
 * toast. A click travels from the button's signal through that component to the toast.
 * RegisterDemoScene hands the builder to the scene manager, so nothing is created until the scene
 * is loaded.
 */
#include "DemoScene.h"

#include "DemoWidgets.h"

#include "core/screens/ScreenLayout.h"
#include "platform/render/demo/DemoScene.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toast.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/tree/CanvasGroup.h"

namespace app {
namespace {

using platform::SceneObject;

// Shows a toast each time the button on its object is clicked.
class ToastOnClick : public platform::Component {
 public:
  // Looks for the button on its own object and, if there is none, subscribes to nothing and stays
  // idle.
  void Start() override {
    if (auto* button = GetComponent<platform::ui::Button>()) {
      m_Click = button->onClick.Subscribe([this] {
        // The reference is tested at each click and not in Start, so a click without a toast does
        // nothing.
        if (m_Toast) m_Toast->Show("Nice tap!");
      });
    }
  }
  platform::Ref<platform::ui::Toast> m_Toast;

 private:
  // Held as a member because the handler captures `this`: the subscription should not outlive the
  // component.
  platform::SignalToken m_Click;
};

constexpr platform::Color c_Ink{0.16f, 0.19f, 0.27f, 0.92f};

// The panel sits in the bottom third, where thumbs reach.
void AddPanel() {
  SceneObject& canvas = *ScreenLayout::CreateCanvas("DemoCanvas", 0, c_DemoReferenceResolution);

  SceneObject& panel = *ScreenLayout::AddBox(canvas, "Panel", {0.5f, 0.0f}, {0.0f, 160.0f}, {920.0f, 280.0f}, c_Ink);
  panel.AddComponent<platform::ui::CanvasGroup>();
  ScreenLayout::AddCaption(panel,
                           "<b>Linkspire</b> engine demo\n<color=#FFB070>sprites · lines · trail · spline · particles</color>",
                           40.0f, false, c_DemoCaptionInset)
      ->m_Alignment = platform::ui::TextAnchor::UPPER_CENTER;

  SceneObject& button = *ScreenLayout::AddBox(panel, "DemoButton", {0.5f, 0.0f}, {0.0f, 68.0f}, {380.0f, 96.0f},
                                              ScreenLayout::c_ButtonColor);
  ScreenLayout::AddCaption(button, "Tap me", 44.0f, true, c_DemoCaptionInset);
  button.AddComponent<platform::ui::Button>();

  SceneObject& toastBox = *ScreenLayout::AddBox(canvas, "Toast", {0.5f, 0.5f}, {0.0f, 200.0f}, {700.0f, 110.0f}, c_Ink);
  // Starts fully transparent, so the empty box does not show before the first click.
  toastBox.AddComponent<platform::ui::CanvasGroup>()->SetAlpha(0.0f);
  ScreenLayout::AddCaption(toastBox, "", 40.0f, true, c_DemoCaptionInset);
  button.AddComponent<ToastOnClick>()->m_Toast = platform::Ref<platform::ui::Toast>(toastBox.AddComponent<platform::ui::Toast>());
}

}  // namespace

int RegisterDemoScene() { return platform::SceneManager::RegisterScene("Demo", &BuildDemoScene); }

void BuildDemoScene(platform::Scene& scene) {
  platform::BuildRenderDemo(scene);
  AddPanel();
}

}  // namespace app
