/*
 * Gathers the game's state from callbacks kept by key in one map for the whole process, and reads
 * values back by path. Provide fills the map, Collect calls every provider anew and builds a fresh
 * object, and Lookup walks such an object.
 */
#include "automation/StateDump.h"

#include "platform/log/Log.h"

#include <map>

namespace app {
namespace {

// Built on first use, so a provider can be registered at any point of start-up.
std::map<std::string, StateDump::Provider>& Providers() {
  static std::map<std::string, StateDump::Provider> providers;
  return providers;
}

}  // namespace

const std::vector<std::string>& StateDump::DocumentedKeys() {
  static const std::vector<std::string> keys = {"frame", "time", "phase", "views", "buttons", "level_index",
                                                "level_hash", "state_hash", "nodes", "held_node", "node_supply",
                                                "checkpoint", "goal_reached", "revives", "max_height_m", "coins",
                                                "current_level", "best_score", "exotic_index", "camera", "fps",
                                                "fever_state", "fever_energy", "powerups", "special_powerup",
                                                "links", "buttons_pressed", "water_height", "gravity"};
  return keys;
}

void StateDump::Provide(const std::string& key, Provider provider) { Providers()[key] = std::move(provider); }

void StateDump::Reset() { Providers().clear(); }

nlohmann::json StateDump::Collect() {
  nlohmann::json state = nlohmann::json::object();
  for (const std::string& key : DocumentedKeys()) state[key] = nullptr;
  for (const auto& [key, provider] : Providers()) {
    try {
      state[key] = provider();
    } catch (const std::exception& error) {
      platform::Log::Error("State key '{}' could not be read: {}", key, error.what());
      // A provider that throws costs only its own key. A key outside the documented list has no
      // null from above, so it is written here.
      state[key] = nullptr;
    }
  }
  return state;
}

nlohmann::json StateDump::Lookup(const nlohmann::json& state, const std::string& path) {
  const nlohmann::json* node = &state;
  std::size_t start = 0;
  // The end of the path counts as a start too: "a." looks for an empty key inside a instead of
  // answering a itself.
  while (start <= path.size()) {
    const std::size_t dot = path.find('.', start);
    const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    // Must come before the indexing, since reading a missing key from a const object is undefined
    // in nlohmann's json. Lists cannot be entered by path.
    if (!node->is_object() || !node->contains(part)) return nullptr;
    node = &(*node)[part];
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return *node;
}

std::string JsonText(const nlohmann::json& value, int indent) {
  return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace app
