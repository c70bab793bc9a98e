#include "DemoScene.h"

#include "DemoWidgets.h"

#include "platform/render/demo/DemoScene.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toast.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/tree/CanvasGroup.h"

namespace app {
namespace {

using platform::SceneObject;
using platform::ui::RectTransform;

// Shows a toast each time the button on its object is clicked.
class ToastOnClick : public platform::Component {
 public:
  void Start() override {
    if (auto* button = GetComponent<platform::ui::Button>()) {
      m_Click = button->onClick.Subscribe([this] {
        if (m_Toast) m_Toast->Show("Nice tap!");
      });
    }
  }
  platform::Ref<platform::ui::Toast> m_Toast;

 private:
  platform::SignalToken m_Click;
};

constexpr platform::Color c_Ink{0.16f, 0.19f, 0.27f, 0.92f};
constexpr platform::Color c_Accent{1.0f, 0.55f, 0.24f, 1.0f};

// The panel sits in the bottom third, where thumbs reach.
void AddPanel() {
  SceneObject& canvas = *platform::SceneManager::CreateObject("DemoCanvas");
  canvas.AddComponent<RectTransform>();
  canvas.AddComponent<platform::ui::Canvas>();
  platform::ui::CanvasScaler* scaler = canvas.AddComponent<platform::ui::CanvasScaler>();
  scaler->m_ReferenceResolution = {1080.0f, 1920.0f};
  scaler->m_MatchWidthOrHeight = 0.0f;

  SceneObject& panel = AddBox(canvas, "Panel", {0.5f, 0.0f}, {0.0f, 160.0f}, {920.0f, 280.0f}, c_Ink);
  panel.AddComponent<platform::ui::CanvasGroup>();
  AddLabel(panel, "<b>Linkspire</b> engine demo\n<color=#FFB070>sprites · lines · trail · spline · particles</color>",
           40.0f, false)
      .m_Alignment = platform::ui::TextAnchor::UPPER_CENTER;

  SceneObject& button = AddBox(panel, "DemoButton", {0.5f, 0.0f}, {0.0f, 68.0f}, {380.0f, 96.0f}, c_Accent);
  AddLabel(button, "Tap me", 44.0f, true);
  button.AddComponent<platform::ui::Button>();

  SceneObject& toastBox = AddBox(canvas, "Toast", {0.5f, 0.5f}, {0.0f, 200.0f}, {700.0f, 110.0f}, c_Ink);
  toastBox.AddComponent<platform::ui::CanvasGroup>()->SetAlpha(0.0f);
  AddLabel(toastBox, "", 40.0f, true);
  button.AddComponent<ToastOnClick>()->m_Toast = platform::Ref<platform::ui::Toast>(toastBox.AddComponent<platform::ui::Toast>());
}

}  // namespace

int RegisterDemoScene() { return platform::SceneManager::RegisterScene("Demo", &BuildDemoScene); }

void BuildDemoScene(platform::Scene& scene) {
  platform::BuildRenderDemo(scene);
  AddPanel();
}

}  // namespace app
