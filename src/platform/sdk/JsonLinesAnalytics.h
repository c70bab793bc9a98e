/// @file JsonLinesAnalytics: design and SDK events written one JSON object per line to a file.
#pragma once

#include "platform/sdk/AnalyticsSdk.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// The desktop analytics service: every event is appended to a JSON-lines file in the player's
/// data folder, each line handed to the system in one write as soon as it is made, so a crash
/// loses nothing already reported. Each line carries "seq" (1, 2, ... in this run) and "event"
/// (its kind). A file whose last line was torn by a crash (no newline at its end) gets a newline
/// before the first new event, so only the torn line is lost. A file that cannot be opened is
/// logged once and the events are dropped; so are the events of a run that does not write the
/// data folder (DataPaths::MayWrite), which leaves the file as it is.
class JsonLinesAnalytics final : public AnalyticsSdk {
 public:
  static constexpr const char* c_FileName = "analytics.jsonl";

  /// Opens (and creates, with its folder) `file` for appending.
  explicit JsonLinesAnalytics(std::filesystem::path file);
  ~JsonLinesAnalytics() override;
  JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
  JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

  /// {"event": "design", "name": ..., "value": ...}
  void NewDesignEvent(const std::string& eventName, float eventValue) override;
  /// {"event": "design", "name": ...}
  void NewDesignEvent(const std::string& eventName) override;
  /// Appends `event` (a JSON object) with its "seq" added.
  void WriteEvent(nlohmann::json event);

  const std::filesystem::path& FilePath() const { return m_File; }
  /// Events written so far in this run.
  int EventCount() const { return m_Sequence; }

  /// A float as its shortest decimal (3.3333f is written 3.3333, not 3.33330011...).
  static nlohmann::json FloatJson(float value);

 private:
  /// Appends `text`; false when not all of it was written.
  bool Append(std::string_view text);

  std::filesystem::path m_File;
  int m_Fd = -1;
  /// The file ends with a newline (or is empty), as far as this run knows.
  bool m_AtLineStart = true;
  int m_Sequence = 0;
  bool m_ReportedFailure = false;
};

}  // namespace platform
