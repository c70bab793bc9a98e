/// @file The rules an asset path must follow so that data can never name a file outside
/// `assets/`.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Asset paths are written in data files, so they are checked like any other content: relative,
/// forward slashes only, and each part a plain name. Each file has exactly one valid spelling,
/// which is also its cache key.
class AssetPath {
 public:
  /// Empty when `path` is a valid asset path, else why it is not: empty, absolute, holding a
  /// backslash or a NUL, or with an empty, "." or ".." part.
  static std::string Problem(std::string_view path);
  /// The path as it may appear in a log line: control bytes written as \xNN, so a rejected path
  /// cannot cut or forge a line.
  static std::string ForLog(std::string_view path);
};

}  // namespace platform
