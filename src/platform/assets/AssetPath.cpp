/*
 * Checks asset paths and makes them printable. Problem reports the first broken rule as a phrase
 * that follows "it" in an error line, while ForLog accepts text that fails those rules.
 */
#include "platform/assets/AssetPath.h"

#include <fmt/format.h>

namespace platform {
namespace {

std::string SegmentProblem(std::string_view segment) {
  if (segment.empty()) return "has an empty part (a doubled or trailing '/')";
  if (segment == "..") return "climbs out with '..'";
  if (segment == ".") return "has a '.' part";
  return {};
}

}  // namespace

std::string AssetPath::Problem(std::string_view path) {
  if (path.empty()) return "is empty";
  if (path.front() == '/') return "is absolute";
  if (path.find('\\') != std::string_view::npos) return "holds a backslash";
  if (path.find('\0') != std::string_view::npos) return "holds a NUL";
  for (std::size_t start = 0;;) {
    const std::size_t slash = path.find('/', start);
    // For "a/b" the parts are "a" and "b". For "a/" the second pass starts at 2, the length of the
    // path, where substr is still valid and gives the empty part that gets rejected.
    const std::string_view segment = path.substr(
        start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    std::string problem = SegmentProblem(segment);
    if (!problem.empty()) return problem;
    if (slash == std::string_view::npos) return {};
    start = slash + 1;
  }
}

std::string AssetPath::ForLog(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (const char ch : path) {
    // Where char is signed, bytes from 0x80 up would be negative and be escaped as control bytes;
    // the cast keeps UTF-8 text as it is.
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 || byte == 0x7f) {
      out += fmt::format("\\x{:02x}", byte);
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace platform
