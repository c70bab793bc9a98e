/// @file Label layout caching, auto-size, links and drawing.
#include "platform/ui/text/Label.h"

#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/ColorField.h"
#include "platform/ui/UIResources.h"
#include "platform/ui/draw/UIMesh.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
// Turns a label's text and settings into placed glyphs, link boxes and draw rectangles. Two caches
// carry the work: the parsed text, and a layout stored with a snapshot of the inputs it was made
// from. The public fields can be written directly with no dirty flag to set, because the next call
// compares the inputs and redoes what is out of date. The tolerance here keeps rounding error from
// rejecting a font size that fills the box exactly.
constexpr float c_FitTolerance = 1e-3f;
}  // namespace

Label::Label() {
  m_RaycastTarget = false;
}

// The cache depends only on the text and the rich-text flag, so resizing or restyling a label does
// not parse again or repeat the warnings. The returned reference is to the cache itself, which the
// first call after an edit overwrites.
const RichText& Label::Parsed() const {
  if (m_HasParsed && m_ParsedText == m_Text && m_ParsedRich == m_RichText) return m_Parsed;
  m_HasParsed = true;
  m_ParsedText = m_Text;
  m_ParsedRich = m_RichText;
  m_Parsed = m_RichText ? ParseRichText(m_Text) : PlainText(m_Text);
  for (const std::string& problem : m_Parsed.problems) {
    Log::Warning("Label '{}': text {}", gameObject().GetName(), problem);
  }
  return m_Parsed;
}

// Every setting that affects layout has to be copied here, or changing it would leave the old
// layout in use. Colour is left out on purpose of this key: Populate applies it at draw time.
// Without a RectTransform the box stays zero and the scale 1.
Label::LayoutKey Label::CurrentKey() const {
  LayoutKey key;
  key.text = m_Text;
  key.richText = m_RichText;
  key.fontSize = m_FontSize;
  key.bold = m_Bold;
  key.alignment = m_Alignment;
  key.wrap = m_Wrap;
  key.autoSize = m_AutoSize;
  key.minSize = m_MinSize;
  key.maxSize = m_MaxSize;
  key.overflow = m_Overflow;
  if (const RectTransform* rect = rectTransform()) {
    key.box = rect->canvasRect().size;
    if (const Canvas* canvas = rect->canvas()) key.canvasScale = canvas->scaleFactor();
  }
  key.faces = UIResources::FacesVersion();
  return key;
}

TextSettings Label::SettingsAt(float fontSize, const LayoutKey& key) const {
  TextSettings settings;
  settings.fontSize = fontSize;
  settings.bold = key.bold;
  settings.alignment = key.alignment;
  settings.wrap = key.wrap;
  settings.truncate = key.overflow == Overflow::TRUNCATE;
  settings.box = key.box;
  settings.canvasScale = key.canvasScale;
  return settings;
}

// Bounds are rounded inwards to whole sizes and may be given in either order: 12.4 and 20.7 search
// 13 to 20. If rounding crosses them, as with 12.2 and 12.8, high is raised to low and 13 is the
// only candidate.
float Label::FitFontSize(const LayoutKey& key) {
  float low = std::ceil(std::min(key.minSize, key.maxSize));
  float high = std::floor(std::max(key.minSize, key.maxSize));
  low = std::max(low, 1.0f);
  high = std::max(high, low);
  const auto fits = [&](float size) {
    TextSettings settings = SettingsAt(size, key);
    // Truncation must be off for the trial, since dropped lines would reduce the measured height
    // and make sizes that are too large appear to fit.
    settings.truncate = false;
    const RichTextLayout trial = MeasureRichText(Parsed(), settings, UIResources::Faces());
    return trial.size.x <= key.box.x + c_FitTolerance && trial.size.y <= key.box.y + c_FitTolerance;
  };
  // Larger sizes never fit better, so the largest fitting whole size is found by halving.
  if (fits(high)) return high;
  // From here bad is a size known not to fit, and best either fits or is still the untested lower
  // bound, which is returned even if the text overflows at it. With 12 and 64 the first trial is
  // 38; if that fits, the next is 51. The loop ends when the two are one apart.
  float best = low;
  float bad = high;
  while (bad - best > 1.0f) {
    const float middle = std::floor((best + bad) * 0.5f);
    if (fits(middle)) {
      best = middle;
    } else {
      bad = middle;
    }
  }
  return best;
}

const RichTextLayout& Label::Layout() {
  const LayoutKey key = CurrentKey();
  if (m_HasLayout && key == m_LayoutKey) return m_Layout;
  m_HasLayout = true;
  m_LayoutKey = key;
  const float size = key.autoSize ? FitFontSize(key) : key.fontSize;
  m_ResolvedSize = size > 0.0f && std::isfinite(size) ? size : 1.0f;
  m_Layout = LayOutRichText(Parsed(), SettingsAt(m_ResolvedSize, key), UIResources::Faces());
  // A glyph drawn for the first time may have grown its atlas, moving the texture coordinates
  // of the glyphs placed before it: once every glyph has its place, one more pass is exact.
  if (UIResources::FacesVersion() != key.faces) {
    // The stored key takes the new version; otherwise the next call would see a mismatch and lay
    // out the same text again.
    m_LayoutKey.faces = UIResources::FacesVersion();
    m_Layout = LayOutRichText(Parsed(), SettingsAt(m_ResolvedSize, key), UIResources::Faces());
  }
  return m_Layout;
}

float Label::resolvedFontSize() {
  Layout();
  return m_ResolvedSize;
}

// Measures at the resolved size, which under auto-size depends on the current box. A wrapped text
// 300 units wide on one line, in a box 200 wide, reports a width of 300 but the height of its
// wrapped lines.
glm::vec2 Label::GetPreferredSize() {
  const LayoutKey key = CurrentKey();
  const float size = resolvedFontSize();
  TextSettings settings = SettingsAt(size, key);
  settings.truncate = false;
  settings.wrap = false;
  const glm::vec2 unwrapped = MeasureRichText(Parsed(), settings, UIResources::Faces()).size;
  if (!key.wrap) return unwrapped;
  settings.wrap = true;
  return {unwrapped.x, MeasureRichText(Parsed(), settings, UIResources::Faces()).size.y};
}

std::vector<std::pair<std::string, UIRect>> Label::LinkBoxes() {
  std::vector<std::pair<std::string, UIRect>> boxes;
  const RectTransform* rect = rectTransform();
  if (rect == nullptr) return boxes;
  // Layout boxes are relative to the rectangle's bottom-left corner, so this offset moves them
  // into canvas units.
  const glm::vec2 origin = rect->canvasRect().position;
  const RichText& parsed = Parsed();
  for (const LinkBox& box : Layout().linkBoxes) {
    boxes.emplace_back(parsed.links[static_cast<std::size_t>(box.link)],
                       UIRect{origin + box.rect.position, box.rect.size});
  }
  return boxes;
}

std::string Label::LinkAt(glm::vec2 canvasPoint) {
  for (const auto& [id, box] : LinkBoxes()) {
    if (box.Contains(canvasPoint)) return id;
  }
  return {};
}

bool Label::HasLinks() const {
  return !Parsed().links.empty();
}

bool Label::HandlesClicks() const {
  return HasLinks();
}

bool Label::IsRaycastTarget() const {
  return m_RaycastTarget || HasLinks();
}

void Label::OnPointerClick(PointerEventData& event) {
  const RectTransform* rect = rectTransform();
  if (rect == nullptr) return;
  // The id is a copy, so a listener may change the label's text while the signal is being raised.
  const std::string id = LinkAt(rect->ScreenToCanvas(event.position));
  if (!id.empty()) onLinkClicked.Invoke(id);
}

void Label::Populate(UIMesh& mesh, const UIDrawContext&) {
  const RectTransform* rect = rectTransform();
  if (rect == nullptr) return;
  const RichTextLayout& layout = Layout();
  const glm::vec2 origin = rect->canvasRect().position;
  const Color base = drawColor();
  // Each face is asked for its texture once per call, however many glyphs use it.
  std::vector<std::pair<TextFace*, TextureHandle>> textures;  // few faces per label
  for (const PlacedGlyph& glyph : layout.glyphs) {
    auto known = std::find_if(textures.begin(), textures.end(),
                              [&](const auto& entry) { return entry.first == glyph.face; });
    if (known == textures.end()) {
      known = textures.insert(textures.end(), {glyph.face, glyph.face->Texture()});
    }
    if (!known->second) continue;
    const SpanStyle& style = m_Parsed.spans[glyph.span].style;
    // A tagged colour replaces the label's, but the button tint and the label's alpha still apply.
    const Color color =
        style.color ? (*style.color * tint()).WithAlpha(style.color->a * base.a) : base;
    mesh.AddRect(known->second, origin + glyph.min, origin + glyph.max, {glyph.uv.x, glyph.uv.y},
                 {glyph.uv.z, glyph.uv.w}, color);
  }
}

void Label::DescribeFields(FieldList& fields) {
  Graphic::DescribeFields(fields);
  fields.Add("m_Text", m_Text);
  fields.Add("m_FontSize", m_FontSize);
  fields.Add("m_Bold", m_Bold);
  fields.Add("m_Alignment", m_Alignment);
  fields.Add("m_Wrap", m_Wrap);
  fields.Add("m_AutoSize", m_AutoSize);
  fields.Add("m_MinSize", m_MinSize);
  fields.Add("m_MaxSize", m_MaxSize);
  fields.Add("m_Overflow", m_Overflow);
  fields.Add("m_RichText", m_RichText);
}

}  // namespace platform::ui
