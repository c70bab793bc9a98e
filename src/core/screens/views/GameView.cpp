/// @file GameView: its parts, the node count, the progress bar and its checkpoint marks.
#include "core/screens/views/GameView.h"

#include "core/phases/LevelStatus.h"
#include "core/screens/ScreenLayout.h"
#include "core/singletons/InterfaceRef.h"
#include "platform/math/Rounding.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/Label.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

using platform::ui::RectTransform;

constexpr platform::Color c_BarBack{0.12f, 0.14f, 0.2f, 0.45f};
constexpr platform::Color c_BarFill{1.0f, 0.78f, 0.3f, 1.0f};

// Adds a one-line bold label as a child of `parent`; `anchor` and `pivot` are separate, so a label
// can hang outside the edge it is anchored to. It is no raycast target, so touches pass through
// the text.
platform::ui::Label* AddLabel(platform::SceneObject& parent, const char* name, glm::vec2 anchor, glm::vec2 pivot,
                              glm::vec2 position, glm::vec2 size, float fontSize, platform::ui::TextAnchor align) {
  platform::SceneObject* object = parent.CreateChild(name);
  object->AddComponent<RectTransform>()->Place(anchor, pivot, position, size);
  platform::ui::Label* label = object->AddComponent<platform::ui::Label>();
  label->m_FontSize = fontSize;
  label->m_Bold = true;
  label->m_Wrap = false;
  label->m_Alignment = align;
  label->m_RaycastTarget = false;
  return label;
}

}  // namespace

void GameView::Awake() {
  BuildParts();
  ViewBase::Awake();
}

void GameView::Show() {
  // The screen's placeholder title (added after the screen woke) gives way to the HUD.
  for (std::size_t i = 0; i < transform().childCount(); ++i) {
    platform::SceneObject& child = transform().GetChild(i)->gameObject();
    if (child.GetName() == "Title") child.SetActive(false);
  }
  ViewBase::Show();
}

void GameView::BuildParts() {
  // The node count label is the first part built, so its presence marks the whole HUD as built and
  // a repeated call adds nothing twice.
  if (m_NodeCountText) return;
  platform::SceneObject& screen = gameObject();
  m_NodeCountText = AddLabel(screen, "NodeCount", {0.0f, 1.0f}, {0.0f, 1.0f}, {28.0f, -96.0f}, {200.0f, 56.0f},
                             44.0f, platform::ui::TextAnchor::MIDDLE_LEFT);
  m_CurrentLevel = AddLabel(screen, "LevelLabel", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -96.0f}, {220.0f, 56.0f},
                            32.0f, platform::ui::TextAnchor::MIDDLE_CENTER);

  // The progress bar stands along the right edge, filling upwards; the checkpoint marks sit on it.
  platform::SceneObject* bar = ScreenLayout::AddBox(screen, "ProgressBar", {1.0f, 0.5f}, {-34.0f, 40.0f},
                                                    {18.0f, c_BarHeight}, c_BarBack);
  bar->GetComponent<platform::ui::Image>()->m_RaycastTarget = false;
  platform::SceneObject* fill = bar->CreateChild("Fill");
  // The fill covers the whole bar and shows progress through its fill amount alone, so
  // UpdateProgression never has to resize it.
  fill->AddComponent<RectTransform>()->Stretch();
  platform::ui::Image* fillImage = fill->AddComponent<platform::ui::Image>();
  fillImage->m_Type = platform::ui::Image::Type::FILLED;
  fillImage->m_FillMethod = platform::ui::Image::FillMethod::VERTICAL;
  fillImage->m_FillAmount = 0.0f;
  fillImage->m_Color = c_BarFill;
  fillImage->m_RaycastTarget = false;
  m_ProgressionFill = fillImage;
  platform::SceneObject* markers = bar->CreateChild("Markers");
  // Stretched over the bar, this rect is c_BarHeight tall, which lets PlaceCheckpoints turn a
  // fraction into a distance from its bottom edge.
  RectTransform* markersRect = markers->AddComponent<RectTransform>();
  markersRect->Stretch();
  m_MarkersParent = markersRect;
  SetScore(0);
}

void GameView::Update() {
  ViewBase::Update();
  if (platform::ui::Label* label = m_CurrentLevel.Get()) {
    const InterfaceRef<LevelStatus> level = FindInterface<LevelStatus>();
    // With no level status, or a negative index, the label reads as level 0; a negative index
    // would otherwise give a remainder such as -1 and a label like "LVL 1-0".
    const int index = level ? std::max(level->GetLevelIndex(), 0) : 0;
    // Worlds hold five levels and both numbers count from 1: index 7 gives 7 / 5 + 1 = 2 and 7 % 5
    // + 1 = 3, shown as "LVL 2-3".
    label->SetText(fmt::format("LVL {}-{}", index / 5 + 1, index % 5 + 1));
  }
}

void GameView::SetScore(int score) {
  m_Score = score;
  if (platform::ui::Label* label = m_NodeCountText.Get()) label->SetText(fmt::format("x{}", score));
}

void GameView::UpdateProgression(float progression) {
  m_Progression = progression;
  // The finite test comes first because clamping lets NaN through; NaN and both infinities draw an
  // empty bar. m_Progression keeps the value as received, so Progression() may lie outside 0..1.
  const float shown = std::isfinite(progression) ? std::clamp(progression, 0.0f, 1.0f) : 0.0f;
  if (platform::ui::Image* fill = m_ProgressionFill.Get()) fill->m_FillAmount = shown;
}

void GameView::PlaceCheckpoints(const std::vector<float>& fractions, int levelHeight) {
  m_Fractions = fractions;
  RectTransform* parent = m_MarkersParent.Get();
  if (parent == nullptr) return;
  // Marks are reused between calls. Entries whose label no longer exists are dropped first, so
  // every remaining one can be dereferenced below, and replacements are appended as needed.
  std::erase_if(m_Markers, [](const platform::Ref<platform::ui::Label>& mark) { return !mark; });
  for (std::size_t i = 0; i < fractions.size(); ++i) {
    // The index never runs past the list's size: it either names an existing mark or equals the
    // size, and then exactly one mark is appended.
    if (i == m_Markers.size()) {
      platform::SceneObject* mark = ScreenLayout::AddBox(parent->gameObject(), "Checkpoint", {0.5f, 0.0f},
                                                         {0.0f, 0.0f}, {30.0f, 6.0f}, platform::Color::White());
      mark->GetComponent<platform::ui::Image>()->m_RaycastTarget = false;
      // The list holds the text, not the box; the box is reached as the text's parent, so the
      // label must stay a direct child of its mark. Its right edge sits 8 units left of the mark.
      m_Markers.emplace_back(AddLabel(*mark, "Height", {0.0f, 0.5f}, {1.0f, 0.5f}, {-8.0f, 0.0f}, {90.0f, 30.0f},
                                      20.0f, platform::ui::TextAnchor::MIDDLE_RIGHT));
    }
    platform::ui::Label* text = m_Markers[i].Get();
    platform::SceneObject& mark = text->transform().parent()->gameObject();
    // A mark hidden by an earlier, shorter list has to be switched on again.
    mark.SetActive(true);
    const float fraction = std::isfinite(fractions[i]) ? std::clamp(fractions[i], 0.0f, 1.0f) : 0.0f;
    // The mark's anchor is the bottom centre of the bar, so a fraction of 0.5 puts it 420 × 0.5 =
    // 210 units up.
    mark.GetComponent<RectTransform>()->m_AnchoredPosition = {0.0f, c_BarHeight * fraction};
    // The text uses the fraction before clamping: 0.25 of a 120-unit level reads "30M", while 1.1
    // of 100 units reads "110M" on a mark held at the bar's top.
    text->SetText(fmt::format("{}M", platform::RoundToInt(fractions[i] * static_cast<float>(levelHeight))));
  }
  for (std::size_t i = fractions.size(); i < m_Markers.size(); ++i) {
    if (platform::ui::Label* text = m_Markers[i].Get()) text->transform().parent()->gameObject().SetActive(false);
  }
}
