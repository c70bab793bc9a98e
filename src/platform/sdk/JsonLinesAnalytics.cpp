/*
 * Appends analytics events to a file as single JSON lines. The constructor opens the descriptor
 * and checks how the file ends; each event then gets a sequence number, is serialised and goes out
 * through Append. The line-start flag links these steps, telling the next event whether it must
 * first end an unfinished line. Failures are logged once and never reach the caller as errors.
 */
#include "platform/sdk/JsonLinesAnalytics.h"

#include "platform/log/Log.h"
#include "platform/persist/DataPaths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

namespace platform {
namespace {

// Whether the file behind `fd` is empty or ends with a newline; a file that cannot be read is
// given the benefit of the doubt.
bool EndsAtLineStart(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || info.st_size <= 0) return true;
  char last = '\n';
  // pread takes its own offset, so looking at the last byte does not move the file position.
  return ::pread(fd, &last, 1, info.st_size - 1) != 1 || last == '\n';
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : m_File(std::move(file)) {
  // Checked before anything touches the disk, so a run that may not write creates neither folder
  // nor file.
  if (!DataPaths::MayWrite(m_File)) {
    Log::Info("Analytics events of this run are not recorded: this run does not write '{}'",
              m_File.string());
    // Keeps WriteEvent from logging an error for every dropped event.
    m_ReportedFailure = true;
    return;
  }
  std::error_code error;
  // The error is not examined: if the folder is missing, the open below fails and reports it.
  if (m_File.has_parent_path()) std::filesystem::create_directories(m_File.parent_path(), error);
  // Read as well as append, to see how the file ends.
  m_Fd = ::open(m_File.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (m_Fd < 0) {
    Log::Error("Analytics file '{}' cannot be opened ({}); analytics events are dropped",
               m_File.string(), std::strerror(errno));
    m_ReportedFailure = true;
    return;
  }
  m_AtLineStart = EndsAtLineStart(m_Fd);
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
  if (m_Fd >= 0) ::close(m_Fd);
}

nlohmann::json JsonLinesAnalytics::FloatJson(float value) {
  // JSON has no NaN or infinity, so these become null.
  if (!std::isfinite(value)) return nullptr;
  // Widening 0.1f directly to double would print as 0.10000000149...; going through its shortest
  // text gives the double nearest 0.1.
  return std::stod(fmt::format("{}", value));
}

void JsonLinesAnalytics::NewDesignEvent(const std::string& eventName, float eventValue) {
  WriteEvent({{"event", "design"}, {"name", eventName}, {"value", FloatJson(eventValue)}});
}

void JsonLinesAnalytics::NewDesignEvent(const std::string& eventName) {
  // Leaves out "value" instead of recording 0 as the base class does.
  WriteEvent({{"event", "design"}, {"name", eventName}});
}

bool JsonLinesAnalytics::Append(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(m_Fd, text.data(), text.size());
    // A signal interrupted the call before any byte was written, so the same text is tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    // Follows the last byte actually written. If a line is cut off halfway, this stays false and
    // the next event begins with a newline.
    m_AtLineStart = text[static_cast<size_t>(written) - 1] == '\n';
    text.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

void JsonLinesAnalytics::WriteEvent(nlohmann::json event) {
  // Adding a string key to an array or a plain value would throw, so these are wrapped in an
  // object first.
  if (!event.is_object()) event = {{"event", "unknown"}, {"value", std::move(event)}};
  event["seq"] = ++m_Sequence;
  if (m_Fd < 0) {
    if (!m_ReportedFailure) {
      Log::Error("Analytics file '{}' cannot be written; analytics events are dropped",
                 m_File.string());
      m_ReportedFailure = true;
    }
    return;
  }
  // Replacing invalid UTF-8 keeps one bad name from throwing out of a frame callback.
  std::string line = m_AtLineStart ? std::string() : std::string("\n");
  // An indent of -1 gives compact output, and newlines inside strings are escaped, so one event
  // stays on one line.
  line += event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  line += '\n';
  if (!Append(line) && !m_ReportedFailure) {
    Log::Error("Analytics file '{}' cannot be written ({}); analytics events are dropped",
               m_File.string(), std::strerror(errno));
    m_ReportedFailure = true;
  }
}

}  // namespace platform
