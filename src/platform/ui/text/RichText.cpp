/// @file Rich-text tag parsing.
#include "platform/ui/text/RichText.h"

#include "platform/render/text/Utf8.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace platform::ui {

namespace {

// Turns a UTF-8 label string into styled spans, link ids and problem messages. The parser decodes
// the text to code points and scans it once: a '<' whose next angle bracket is a '>' goes to
// ApplyTag, which either changes the style stacks or rejects the tag, and a rejected tag is
// appended as ordinary text. Append reads the style off the stacks at that moment, so a tag
// affects only what follows it. Tags still open after the scan are reported last. A Parser serves
// one Run, which moves the result out.
constexpr float c_MaxSizePercent = 1000.0f;

/// The tag's text as UTF-8 (for messages); `ascii` tells whether it could be a tag at all.
std::string Narrow(std::u32string_view text, bool& ascii) {
  std::string out;
  ascii = true;
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    ascii = false;
    // The lead byte depends on the range: two bytes below 0x800, three below 0x10000, otherwise
    // four. The final continuation byte is common to all three and is added after the branches.
    // U+00E9 becomes 0xC3 0xA9.
    if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    }
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return out;
}

std::string Lower(std::string text) {
  // The cast matters because std::tolower is undefined for negative char values.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Removes one pair of matching quotes and leaves mismatched ones in place. The size check stops a
// lone quote from counting as both the opening and the closing one.
std::string Unquote(std::string value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::optional<Color> ParseColor(const std::string& value) {
  if (value.size() != 7 && value.size() != 9) return std::nullopt;  // #RRGGBB or #RRGGBBAA only
  return Color::FromHex(value);
}

// The number must fill everything before the '%': "150%" gives 1.5, while "15x%" fails because
// parsing stops short of `end`. std::from_chars also accepts "inf" and "nan", hence the finiteness
// check.
std::optional<float> ParsePercent(const std::string& value) {
  if (value.size() < 2 || value.back() != '%') return std::nullopt;
  float number = 0.0f;
  const char* begin = value.data();
  const char* end = value.data() + value.size() - 1;
  const auto [rest, error] = std::from_chars(begin, end, number);
  if (error != std::errc() || rest != end || !std::isfinite(number) || number <= 0.0f ||
      number > c_MaxSizePercent) {
    return std::nullopt;
  }
  return number / 100.0f;
}

/// Style stacks, one per tag kind.
struct Stacks {
  std::vector<Color> colors;
  std::vector<float> sizes;
  int bold = 0;
  std::vector<int> links;

  // Sizes multiply through the whole stack, so 50% inside 200% gives a scale of 1, whereas colour
  // and link come from the innermost tag alone.
  SpanStyle Current() const {
    SpanStyle style;
    if (!colors.empty()) style.color = colors.back();
    for (float size : sizes) style.sizeScale *= size;
    style.bold = bold > 0;
    style.link = links.empty() ? -1 : links.back();
    return style;
  }
};

class Parser {
 public:
  explicit Parser(std::string_view utf8) : m_Text(DecodeUtf8(utf8)) {}

  RichText Run() {
    std::size_t i = 0;
    while (i < m_Text.size()) {
      if (m_Text[i] == U'<') {
        // Searching for either bracket leaves a stray '<' as text without swallowing a later tag:
        // in "a < <b>" the search from the first '<' stops at the second, which then starts the
        // real tag.
        const std::size_t close = m_Text.find_first_of(U"<>", i + 1);
        if (close != std::u32string::npos && m_Text[close] == U'>') {
          if (!ApplyTag(i, close)) Append(std::u32string_view(m_Text).substr(i, close + 1 - i));
          i = close + 1;
          continue;
        }
      }
      Append(std::u32string_view(m_Text).substr(i, 1));
      ++i;
    }
    ReportUnclosed();
    // A member is not moved implicitly on return; without std::move the spans would be copied.
    return std::move(m_Out);
  }

 private:
  void Append(std::u32string_view text) {
    const SpanStyle style = m_Stacks.Current();
    // The last span grows while the style stays equal, so tags that cancel out do not split the
    // text: "a<b></b>c" is one span.
    if (m_Out.spans.empty() || !(m_Out.spans.back().style == style)) {
      m_Out.spans.push_back(TextSpan{{}, style});
    }
    m_Out.spans.back().text.append(text);
  }

  // `at` counts code points from 0 in the decoded text, so it differs from the byte offset once a
  // non-ASCII character precedes the tag.
  void Problem(std::size_t at, const std::string& tag, const char* what) {
    m_Out.problems.push_back(fmt::format("'{}' at {}: {}; shown as text", tag, at, what));
  }

  /// Applies the tag between m_Text[open] '<' and m_Text[close] '>'; false keeps it as text.
  bool ApplyTag(std::size_t open, std::size_t close) {
    bool ascii = true;
    const std::string raw =
        Narrow(std::u32string_view(m_Text).substr(open, close + 1 - open), ascii);
    const std::string inner = raw.substr(1, raw.size() - 2);
    if (!ascii) return Reject(open, raw, "not a tag");
    const std::size_t equals = inner.find('=');
    // Without an '=' the substr takes the whole of `inner`. Only the name is lowered, so link ids
    // keep their case.
    const std::string name = Lower(inner.substr(0, equals));
    const std::string value =
        equals == std::string::npos ? std::string() : Unquote(inner.substr(equals + 1));
    const bool hasValue = equals != std::string::npos;

    if (name == "b" && !hasValue) {
      ++m_Stacks.bold;
      return true;
    }
    if (!name.empty() && name.front() == '/' && !hasValue) return Close(name.substr(1), open, raw);
    if (name == "color" && hasValue) {
      const auto color = ParseColor(value);
      if (!color) return Reject(open, raw, "needs a colour as #RRGGBB or #RRGGBBAA");
      m_Stacks.colors.push_back(*color);
      return true;
    }
    if (name == "size" && hasValue) {
      const auto scale = ParsePercent(value);
      if (!scale) return Reject(open, raw, "needs a size as a percentage above 0 and up to 1000");
      m_Stacks.sizes.push_back(*scale);
      return true;
    }
    if (name == "link" && hasValue) {
      if (value.empty()) return Reject(open, raw, "needs an id");
      // The index is taken before the id is added, so it points at the new entry. Two tags with
      // the same id get separate entries and stay distinct links.
      m_Stacks.links.push_back(static_cast<int>(m_Out.links.size()));
      m_Out.links.push_back(value);
      return true;
    }
    return Reject(open, raw, "unknown tag");
  }

  /// Notes the problem; the tag stays as text.
  bool Reject(std::size_t at, const std::string& raw, const char* what) {
    Problem(at, raw, what);
    return false;
  }

  /// Ends the innermost open tag of a kind; closing one that is not open is a problem.
  bool Close(const std::string& kind, std::size_t at, const std::string& raw) {
    if (kind == "b" && m_Stacks.bold > 0) {
      --m_Stacks.bold;
    } else if (kind == "color" && !m_Stacks.colors.empty()) {
      m_Stacks.colors.pop_back();
    } else if (kind == "size" && !m_Stacks.sizes.empty()) {
      m_Stacks.sizes.pop_back();
    } else if (kind == "link" && !m_Stacks.links.empty()) {
      m_Stacks.links.pop_back();
    } else if (kind == "b" || kind == "color" || kind == "size" || kind == "link") {
      // A known kind gets here only when none of it is open, which tells a stray closing tag from
      // an unknown one.
      return Reject(at, raw, "closes nothing");
    } else {
      return Reject(at, raw, "unknown tag");
    }
    return true;
  }

  // Gives one message per kind, however many tags of that kind are open. Their styles have already
  // been applied to the text.
  void ReportUnclosed() {
    const auto note = [this](bool open, const char* tag) {
      if (open) {
        m_Out.problems.push_back(fmt::format("'<{}>' is never closed; it runs to the end", tag));
      }
    };
    note(m_Stacks.bold > 0, "b");
    note(!m_Stacks.colors.empty(), "color");
    note(!m_Stacks.sizes.empty(), "size");
    note(!m_Stacks.links.empty(), "link");
  }

  std::u32string m_Text;
  Stacks m_Stacks;
  RichText m_Out;
};

}  // namespace

std::u32string RichText::Plain() const {
  std::u32string plain;
  for (const TextSpan& span : spans) plain += span.text;
  return plain;
}

RichText ParseRichText(std::string_view utf8) {
  return Parser(utf8).Run();
}

RichText PlainText(std::string_view utf8) {
  RichText text;
  // Yields one span even for empty text, whereas ParseRichText yields no spans for it.
  text.spans.push_back(TextSpan{DecodeUtf8(utf8), SpanStyle{}});
  return text;
}

}  // namespace platform::ui
