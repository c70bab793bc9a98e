/// @file Canvas size from the screen and its scaler, and the painting order of canvases.
#include "platform/ui/layout/Canvas.h"

#include "platform/scene/FieldList.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/UIScreen.h"

#include <algorithm>

namespace platform::ui {

// Works out how many screen pixels a canvas unit takes and lists root canvases for painting. The
// size getters call Refresh first, which asks an enabled CanvasScaler for a scale, compares it and
// the screen version with the cached pair, and recomputes the size when either differs. The cached
// fields are mutable so that const getters can bring them up to date on demand.
void Canvas::Refresh() const {
  const glm::vec2 screen = glm::vec2(UIScreen::PixelSize());
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  const float scale =
      scaler != nullptr && scaler->enabled() ? scaler->ScaleFactorFor(screen) : 1.0f;
  if (scale == m_Scale && m_ScreenVersion == UIScreen::Version()) return;
  m_ScreenVersion = UIScreen::Version();
  m_Scale = scale;
  const glm::vec2 size = screen / scale;
  // The version starts at 0, so the first pass always counts as a change. Later, a 540x960 screen
  // at scale 1 becoming 1080x1920 at scale 2 keeps the size and the version.
  if (size != m_Size || m_Version == 0) ++m_Version;
  m_Size = size;
}

float Canvas::scaleFactor() const {
  Refresh();
  return m_Scale;
}

glm::vec2 Canvas::size() const {
  Refresh();
  return m_Size;
}

std::uint32_t Canvas::sizeVersion() const {
  Refresh();
  return m_Version;
}

bool Canvas::isRootCanvas() const {
  for (const SceneObject* parent = gameObject().GetParent(); parent != nullptr;
       parent = parent->GetParent()) {
    // Presence alone counts here: a disabled Canvas higher up still makes this one nested.
    if (parent->GetComponent<Canvas>() != nullptr) return false;
  }
  return true;
}

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
    if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) canvases.push_back(canvas);
  }
  // Creation order breaks ties, so equal sort orders never swap between frames.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->m_SortOrder < b->m_SortOrder;
  });
  return canvases;
}

void Canvas::DescribeFields(FieldList& fields) {
  fields.Add("m_SortOrder", m_SortOrder);
}

}  // namespace platform::ui
