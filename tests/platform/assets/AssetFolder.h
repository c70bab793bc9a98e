/// @file A temporary assets root that tests fill with small JSON files.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace platform {

/// `<temp>/linkspire-assets-<pid>-<n>/assets`, removed with its parent when the test ends. The
/// parent is there so a test can put a decoy next to the root and show it is never reached.
class AssetFolder {
 public:
  AssetFolder() {
    static int s_Counter = 0;
    m_Outer =
        std::filesystem::temp_directory_path() /
        ("linkspire-assets-" + std::to_string(::getpid()) + "-" + std::to_string(s_Counter++));
    std::filesystem::remove_all(m_Outer);
    std::filesystem::create_directories(Root());
  }
  ~AssetFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Outer, ignored);
  }
  AssetFolder(const AssetFolder&) = delete;
  AssetFolder& operator=(const AssetFolder&) = delete;

  std::filesystem::path Root() const { return m_Outer / "assets"; }
  std::filesystem::path Outside() const { return m_Outer; }

  /// Writes `<root>/<path>.json`.
  void Write(const std::string& path, const std::string& text) const {
    const std::filesystem::path file = Root() / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

 private:
  std::filesystem::path m_Outer;
};

}  // namespace platform
