/*
 * Builds the upgrade row in code. Add creates the row object, AddCard turns each c_Cards entry
 * into a card with its own button component, and a handler on the row then receives those
 * components in the same order. AddLine and AddBadge make the labels and pills that AddCard hands
 * to the component. Objects are switched off while their components get their fields and on again
 * afterwards. The coin box hangs on the screen itself, beside the row and not inside it.
 */
#include "core/incremental/IncrementalButtonsPanel.h"

#include "core/incremental/IncrementalButtonHandler.h"
#include "core/incremental/IncrementalButtonPercentage.h"
#include "core/incremental/IncrementalRVStepData.h"
#include "core/screens/ScreenLayout.h"
#include "packages/incremental/CurrencyDisplay.h"
#include "platform/assets/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/Label.h"

#include <vector>

namespace {

constexpr platform::Color c_CardColor{1.0f, 1.0f, 1.0f, 0.92f};
constexpr platform::Color c_TitleColor{0.23f, 0.25f, 0.32f, 1.0f};
constexpr platform::Color c_VideoColor{0.30f, 0.74f, 0.38f, 1.0f};
// With centres 172 units apart, a card 158 wide leaves a gap of 14 to its neighbour.
constexpr glm::vec2 c_CardSize{158.0f, 176.0f};
/// Canvas units between the centres of two cards.
constexpr float c_CardSpacing = 172.0f;
/// The row's centre above the bottom edge of the screen, over the play button.
constexpr float c_RowFromBottom = 300.0f;

struct CardLook {
  EIncrementalDataType type;
  const char* title;
  /// The middle line shows the value as a percentage ("110%") instead of the level.
  bool showsValue;
};

// The order here is the order on screen from left to right and also the order of the handler's
// list. Add lays out three entries: a fourth would be centred at x = 344, outside the 516 wide
// row, so the start x and the row width have to change with the count.
constexpr CardLook c_Cards[] = {
    {EIncrementalDataType::STARTPIN, "NODES", false},
    {EIncrementalDataType::INCOME, "INCOME", true},
    {EIncrementalDataType::BASE_STRUCTURE, "BASE", false},
};

platform::ui::Label* AddLine(platform::SceneObject& parent, const char* name, float fromTop, float height,
                             float fontSize, platform::Color color) {
  platform::SceneObject* object = parent.CreateChild(name);
  object->AddComponent<platform::ui::RectTransform>()->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -fromTop},
                                                               {c_CardSize.x - 12.0f, height});
  auto* label = object->AddComponent<platform::ui::Label>();
  label->m_FontSize = fontSize;
  label->m_Bold = true;
  label->m_Wrap = false;
  label->m_Color = color;
  label->m_RaycastTarget = false;
  return label;
}

/// A coloured pill across the bottom of a card holding one bold line; returns its object.
platform::SceneObject* AddBadge(platform::SceneObject& card, const char* name, platform::Color color,
                                const char* text, platform::ui::Label** label) {
  // A card's price and video badges are both placed by these numbers and so cover the same spot;
  // just one of them should be active at a time.
  platform::SceneObject* badge =
      ScreenLayout::AddBox(card, name, {0.5f, 0.0f}, {0.0f, 30.0f}, {c_CardSize.x - 20.0f, 44.0f}, color);
  // The card takes the touch.
  badge->GetComponent<platform::ui::Image>()->m_RaycastTarget = false;
  *label = ScreenLayout::AddCaption(*badge, text, 26.0f, true, {6.0f, 2.0f});
  return badge;
}

// Returns the button component instead of the card, because Add needs it for the handler's list.
// The title doubles as the card object's name.
IncrementalButtonPercentage* AddCard(platform::SceneObject& row, const CardLook& look, float x) {
  platform::SceneObject* card =
      ScreenLayout::AddBox(row, look.title, {0.5f, 0.5f}, {x, 0.0f}, c_CardSize, c_CardColor);
  // Fields are set before the button wakes, as a scene file would have them.
  card->SetActive(false);
  auto* pressable = card->AddComponent<platform::ui::Button>();
  AddLine(*card, "Title", 14.0f, 34.0f, 24.0f, c_TitleColor)->SetText(look.title);
  platform::ui::Label* middle = AddLine(*card, "Level", 54.0f, 46.0f, 34.0f, c_TitleColor);
  platform::ui::Label* price = nullptr;
  platform::ui::Label* free = nullptr;
  platform::SceneObject* coins = AddBadge(*card, "Price", ScreenLayout::c_ButtonColor, "", &price);
  platform::SceneObject* video = AddBadge(*card, "Video", c_VideoColor, "\u25B6 FREE", &free);

  auto* button = card->AddComponent<IncrementalButtonPercentage>();
  button->m_IncrementalDataType = look.type;
  button->m_IncrementButton = pressable;
  button->m_PriceDisplay = price;
  button->m_CurrencyContainer = coins;
  button->m_RVContainer = video;
  // The single middle label goes to either the value display or the step display; the other one is
  // not set here.
  if (look.showsValue) {
    button->m_ValueDisplay = middle;
    button->m_ValueFormatting = "{0}%";
    button->m_RoundValue = true;
  } else {
    button->m_StepDisplay = middle;
    button->m_StepFormatting = "Lvl {0}";
  }
  // Switched off before the card wakes, so the card starts with its price badge uncovered.
  video->SetActive(false);
  card->SetActive(true);
  return button;
}

void AddBalance(platform::SceneObject& screen) {
  // Under the title, clear of the banner and cross-promotion spaces at the screen's edges.
  platform::SceneObject* box = ScreenLayout::AddBox(screen, "Coins", {0.5f, 1.0f}, {0.0f, -225.0f},
                                                    {190.0f, 60.0f}, c_CardColor);
  platform::ui::Label* amount = ScreenLayout::AddCaption(*box, "", 30.0f, true, {10.0f, 4.0f});
  amount->m_Color = c_TitleColor;
  // Off while m_AmountDisplay is set, for the same reason as the cards: the display wakes with its
  // label in place.
  box->SetActive(false);
  auto* display = box->AddComponent<IncrementalFramework::CurrencyDisplay>();
  display->m_AmountDisplay = amount;
  box->SetActive(true);
}

}  // namespace

platform::SceneObject* IncrementalButtonsPanel::Add(platform::SceneObject& screen) {
  platform::SceneObject* row = screen.CreateChild("UpgradeButtons");
  row->AddComponent<platform::ui::RectTransform>()->Place(
      {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, c_RowFromBottom}, {3.0f * c_CardSpacing, c_CardSize.y});
  std::vector<IncrementalButtonPercentage*> buttons;
  // The centres run -172, 0, 172, which keeps the middle card on the row's centre.
  float x = -c_CardSpacing;
  for (const CardLook& look : c_Cards) {
    buttons.push_back(AddCard(*row, look, x));
    x += c_CardSpacing;
  }
  // The handler is added after the cards because it stores their components; the row is off
  // meanwhile so that it wakes with the step data and the full list.
  row->SetActive(false);
  auto* handler = row->AddComponent<IncrementalButtonHandler>();
  handler->m_IncrementalRvStepData = platform::Resources::Load<IncrementalRVStepData>(c_RVStepDataAsset);
  for (IncrementalButtonPercentage* button : buttons) handler->m_IncrementalButtons.emplace_back(button);
  row->SetActive(true);
  AddBalance(screen);
  return row;
}
