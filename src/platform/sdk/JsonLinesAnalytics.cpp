/*
 * Turns events into JSON objects and appends each as one flushed line, numbering them as they
 * arrive and dropping them after a single logged error once the stream has failed.
 */
#include "platform/sdk/JsonLinesAnalytics.h"

#include "platform/log/Log.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <system_error>

namespace platform {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : m_File(std::move(file)) {
  // Taking an error code keeps a failed folder creation from throwing; the open below then fails
  // and reports it.
  std::error_code error;
  if (m_File.has_parent_path()) std::filesystem::create_directories(m_File.parent_path(), error);
  m_Out.open(m_File, std::ios::out | std::ios::app | std::ios::binary);
  if (!m_Out) {
    Log::Error("Analytics file '{}' cannot be opened; analytics events are dropped", m_File.string());
    m_ReportedFailure = true;
  }
}

// NaN and infinity have no JSON form, so they become null.
nlohmann::json JsonLinesAnalytics::FloatJson(float value) {
  if (!std::isfinite(value)) return nullptr;
  return std::stod(fmt::format("{}", value));
}

void JsonLinesAnalytics::NewDesignEvent(const std::string& eventName, float eventValue) {
  WriteEvent({{"event", "design"}, {"name", eventName}, {"value", FloatJson(eventValue)}});
}

void JsonLinesAnalytics::WriteEvent(nlohmann::json event) {
  if (!event.is_object()) event = {{"event", "unknown"}, {"value", std::move(event)}};
  // The number is taken before the stream check, so a dropped event uses one up too.
  event["seq"] = ++m_Sequence;
  if (!m_Out) {
    if (!m_ReportedFailure) {
      Log::Error("Analytics file '{}' cannot be written; analytics events are dropped",
                 m_File.string());
      m_ReportedFailure = true;
    }
    return;
  }
  // Replacing invalid UTF-8 keeps one bad name from throwing out of a frame callback.
  m_Out << event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  m_Out.flush();
}

}  // namespace platform
