/// @file The game's state as JSON, for `--dump-state`, the script's `dump` and `expect`.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace app {

/// Collects state keys from whoever knows them. Every documented key is always written; a key
/// nobody provides yet is null.
class StateDump {
 public:
  using Provider = std::function<nlohmann::json()>;

  /// The keys every dump carries (documented in the README).
  static const std::vector<std::string>& DocumentedKeys();

  /// Sets who answers `key`; a later call replaces the earlier provider.
  static void Provide(const std::string& key, Provider provider);
  /// Drops every provider (tests, shutdown).
  static void Reset();

  static nlohmann::json Collect();

  /// Reads `path` ("phase", "views", or dotted "a.b") from a collected state; null if absent.
  static nlohmann::json Lookup(const nlohmann::json& state, const std::string& path);
};

/// `value` as JSON text (`indent` as nlohmann's dump takes it). Never throws: a text that is not
/// valid UTF-8 (a script's value, a name read from a file) has its bad bytes written as U+FFFD.
std::string JsonText(const nlohmann::json& value, int indent = -1);

}  // namespace app
