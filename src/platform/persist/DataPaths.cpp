/*
 * Resolves the folder anew on each query, so a later SetDataDir or Reset affects paths built
 * afterwards, not ones already handed out.
 */
#include "platform/persist/DataPaths.h"

#include <cstdlib>
#include <optional>

namespace platform {
namespace {

std::optional<std::filesystem::path>& SetFolder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

}  // namespace

void DataPaths::SetDataDir(const std::filesystem::path& path) {
  SetFolder() = path;
}

std::filesystem::path DataPaths::DataDir() {
  // Even an empty path counts as set and hides the fallbacks.
  if (SetFolder()) return *SetFolder();
  const char* fromEnvironment = std::getenv("LINKSPIRE_DATA_DIR");
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  return "data";
}

std::filesystem::path DataPaths::File(const std::filesystem::path& name) {
  // An absolute `name` would replace the folder under the path operator.
  return DataDir() / name;
}

void DataPaths::Reset() {
  SetFolder().reset();
}

}  // namespace platform
