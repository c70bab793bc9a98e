/// @file Font file search.
#include "platform/render/text/FontFiles.h"

#include "platform/log/Log.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace platform {

// Maps a font style to a fixed file name and looks for that file in an ordered list of folders,
// stopping at the first hit. The environment is read on each search, and the result is a path
// string that is empty when no folder has the file.
const char* FontFileName(FontStyle style) {
  return style == FontStyle::BOLD ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

std::string FindFontFile(FontStyle style) {
  std::vector<std::filesystem::path> folders;
  if (const char* fonts = std::getenv("LINKSPIRE_FONTS")) folders.emplace_back(fonts);
  if (const char* assets = std::getenv("LINKSPIRE_ASSETS"))
    folders.emplace_back(std::filesystem::path(assets) / "fonts");
#ifdef LINKSPIRE_BUILD_FONTS
  // The build copies the system's typeface into its assets.
  folders.emplace_back(LINKSPIRE_BUILD_FONTS);
#endif
  std::string searched;
  for (const std::filesystem::path& folder : folders) {
    // The error_code overload makes a missing or unreadable folder count as "not here" instead of
    // throwing, so the search moves on.
    const std::filesystem::path file = folder / FontFileName(style);
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file.string();
    searched += (searched.empty() ? "" : ", ") + folder.string();
  }
  Log::Error("Font '{}' not found (searched {}); text will not be drawn", FontFileName(style),
             searched);
  return {};
}

}  // namespace platform
