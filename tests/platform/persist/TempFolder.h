/// @file A fresh folder for one test with file helpers, removed when the test ends.
#pragma once

#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace platform {

/// The shared scratch folder, with helpers to write, read and list its files.
class TempFolder : public testing::TempDir {
 public:
  /// Above every system's largest process id, so no process has it: a writer that is gone.
  static constexpr long c_GonePid = 2147483646;

  std::filesystem::path operator/(const std::string& name) const { return Path() / name; }

  void Write(const std::string& name, const std::string& contents) const {
    std::ofstream(Path() / name, std::ios::binary) << contents;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path() / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  bool Has(const std::string& name) const { return std::filesystem::exists(Path() / name); }
  /// Every entry's name, sorted, so a test can say exactly which files exist.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

}  // namespace platform
