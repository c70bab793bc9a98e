/// @file UTF-8 decoding.
#include "platform/render/text/Utf8.h"

namespace platform {

// Decodes bytes to code points in one pass: the lead byte gives the length, continuation bytes add
// six bits each, and the result is range-checked before it is kept. E2 82 AC, for example, goes
// 0x2, 0x82, 0x20AC.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  result.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      length = 1;
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      code = lead & 0x07;
    }
    bool valid = length > 0 && i + static_cast<size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    // Indexed by sequence length, this rejects overlong forms: C0 80 decodes to 0, below 0x80, so
    // each of its two bytes becomes a replacement character. Surrogates and values above 0x10FFFF
    // are refused too.
    static constexpr char32_t c_Smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && code >= c_Smallest[length] && code <= 0x10FFFF &&
            !(code >= 0xD800 && code <= 0xDFFF);
    if (!valid) {
      result.push_back(c_ReplacementCharacter);
      ++i;  // resynchronise on the next byte
      continue;
    }
    result.push_back(code);
    i += static_cast<size_t>(length);
  }
  return result;
}

}  // namespace platform
