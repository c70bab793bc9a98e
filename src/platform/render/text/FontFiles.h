/// @file Where the game's font files are found.
#pragma once

#include <string>

namespace platform {

enum class FontStyle { REGULAR, BOLD };

/// File name of a style of the game's typeface (DejaVu Sans).
const char* FontFileName(FontStyle style);

/// Full path of a style's file: first in the folder named by LINKSPIRE_FONTS, then in
/// LINKSPIRE_ASSETS/fonts, then in the fonts the build copied into its own assets. Empty, logged,
/// if none has it.
std::string FindFontFile(FontStyle style);

}  // namespace platform
