/// @file What the app calls to set the game up: its scenes, and the local outside services.
#pragma once

#include <filesystem>

namespace platform {
class LocalPublisherSdk;
}

/// Registers the game's data asset and component types and its two scenes (start-up at build
/// index 0, game at 1), loads the upgrade configurations and puts the coin balance behind
/// CoinEconomy. Call once, before loading scene 0.
void RegisterGameScenes();

/// Wires the desktop stand-ins: the local publishing SDK (settings from `local_sdk.json` in
/// `dataDir` when present; remote records from the assets' defaults overridden by
/// `remote_config.json` in `dataDir`), analytics to `analytics.jsonl` in `dataDir`, and logged
/// haptics. Call before loading scene 0.
void WireLocalServices(const std::filesystem::path& dataDir);

/// The local SDK wired by WireLocalServices (to change its settings), or null.
platform::LocalPublisherSdk* GetLocalSdk();
