/// @file JsonLinesAnalytics: design and SDK events written one JSON object per line to a file.
#pragma once

#include "platform/sdk/AnalyticsSdk.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace platform {

/// The desktop analytics service: every event is appended to a JSON-lines file in the player's
/// data folder, flushed line by line so a crash loses nothing already reported. Each line carries
/// "seq" (1, 2, ... in this run) and "event" (its kind). A file that cannot be opened is logged
/// once and the events are dropped.
class JsonLinesAnalytics final : public AnalyticsSdk {
 public:
  static constexpr const char* c_FileName = "analytics.jsonl";

  /// Opens (and creates, with its folder) `file` for appending.
  explicit JsonLinesAnalytics(std::filesystem::path file);

  /// {"event": "design", "name": ..., "value": ...}
  void NewDesignEvent(const std::string& eventName, float eventValue) override;
  /// Appends `event` (a JSON object) with its "seq" added.
  void WriteEvent(nlohmann::json event);

  const std::filesystem::path& FilePath() const { return m_File; }
  /// Events written so far in this run.
  int EventCount() const { return m_Sequence; }

  /// A float as its shortest decimal (3.3333f is written 3.3333, not 3.33330011...).
  static nlohmann::json FloatJson(float value);

 private:
  std::filesystem::path m_File;
  std::ofstream m_Out;
  int m_Sequence = 0;
  bool m_ReportedFailure = false;
};

}  // namespace platform
