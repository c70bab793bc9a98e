/// @file UTF-8 text to code points, for fonts and rich-text parsing.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Decodes UTF-8; every malformed or overlong sequence becomes U+FFFD, so bad text still lays out.
std::u32string DecodeUtf8(std::string_view text);

/// The replacement character drawn for what cannot be decoded or is not in the font.
inline constexpr char32_t c_ReplacementCharacter = U'\uFFFD';

}  // namespace platform
