/// @file Label: UI text with alignment, wrapping, auto-size, overflow and a rich-text subset.
#pragma once

#include "platform/scene/FieldTraits.h"
#include "platform/scene/Signal.h"
#include "platform/ui/draw/Graphic.h"
#include "platform/ui/events/PointerHandlers.h"
#include "platform/ui/layout/TextAnchor.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/RichTextLayout.h"

#include <string>
#include <utility>
#include <vector>

namespace platform::ui {

/// Draws m_Text in its rectangle with the game's typeface (DejaVu Sans, m_Bold for numbers).
/// With m_RichText, the tags of ParseRichText style parts of it; a malformed tag is shown as
/// text and reported once per change of text. With m_AutoSize the font size is the largest
/// whole size from m_MinSize to m_MaxSize at which the text fits (m_FontSize is then unused).
/// OVERFLOW lets lines run past the bottom; TRUNCATE drops the lines that do not fit.
///
/// Labels do not catch touches unless m_RaycastTarget is set, so a label on a button leaves
/// the press to the button; a label with <link> tags catches them anyway and raises
/// onLinkClicked with the id of the link clicked.
class Label : public Graphic, public IPointerClickHandler {
 public:
  enum class Overflow { OVERFLOW, TRUNCATE };

  Label();

  std::string m_Text;
  float m_FontSize = 32.0f;
  bool m_Bold = false;
  TextAnchor m_Alignment = TextAnchor::MIDDLE_CENTER;
  bool m_Wrap = true;
  bool m_AutoSize = false;
  float m_MinSize = 12.0f;
  float m_MaxSize = 64.0f;
  Overflow m_Overflow = Overflow::OVERFLOW;
  bool m_RichText = true;

  const std::string& text() const { return m_Text; }
  void SetText(std::string text) { m_Text = std::move(text); }

  /// The text as laid out in the current rectangle (redone only when an input changed).
  const RichTextLayout& Layout();
  /// The font size used: m_FontSize, or the auto-size result.
  float resolvedFontSize();
  /// The size the text wants: unwrapped width; height at the current width (wrapped if m_Wrap).
  glm::vec2 GetPreferredSize();

  /// Link ids and their boxes, one per line a link covers, in canvas units.
  std::vector<std::pair<std::string, UIRect>> LinkBoxes();
  /// The id of the link under a canvas point ("" when none).
  std::string LinkAt(glm::vec2 canvasPoint);
  bool HasLinks() const;

  platform::Signal<const std::string&> onLinkClicked;

  void OnPointerClick(PointerEventData& event) override;
  bool HandlesClicks() const override;
  bool IsRaycastTarget() const override;
  void Populate(UIMesh& mesh, const UIDrawContext& context) override;
  void DescribeFields(platform::FieldList& fields) override;

 private:
  struct LayoutKey {
    std::string text;
    bool richText = true;
    float fontSize = 0.0f;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MIDDLE_CENTER;
    bool wrap = true;
    bool autoSize = false;
    float minSize = 0.0f;
    float maxSize = 0.0f;
    Overflow overflow = Overflow::OVERFLOW;
    glm::vec2 box{0.0f};
    float canvasScale = 1.0f;
    unsigned faces = 0;
    friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
  };

  LayoutKey CurrentKey() const;
  const RichText& Parsed() const;
  TextSettings SettingsAt(float fontSize, const LayoutKey& key) const;
  float FitFontSize(const LayoutKey& key);

  mutable std::string m_ParsedText;
  mutable bool m_ParsedRich = true;
  mutable bool m_HasParsed = false;
  mutable RichText m_Parsed;
  bool m_HasLayout = false;
  LayoutKey m_LayoutKey;
  float m_ResolvedSize = 0.0f;
  RichTextLayout m_Layout;
};

}  // namespace platform::ui

template <>
struct platform::EnumNames<platform::ui::Label::Overflow> {
  using E = platform::ui::Label::Overflow;
  static constexpr std::pair<E, const char*> c_Values[] = {{E::OVERFLOW, "OVERFLOW"},
                                                           {E::TRUNCATE, "TRUNCATE"}};
};
