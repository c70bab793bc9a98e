/*
 * Sends each log line first to the console, if it is enabled and the level is high enough, and
 * then to every attached sink. All state sits in one shared object: a mutex guards the sink list,
 * while the console settings are atomics read without it. LogCapture is itself a sink that
 * attaches in its constructor, detaches in its destructor and guards its stored lines with its own
 * mutex.
 */
#include "platform/log/Log.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>

namespace platform {
namespace {

struct SinkEntry {
  int token;
  Log::Sink sink;
};

struct LogState {
  std::mutex mutex;
  std::vector<SinkEntry> sinks;
  int nextToken = 1;
  std::atomic<bool> console{true};
  std::atomic<int> consoleLevel{static_cast<int>(LogLevel::INFO)};
};

// Building the state on first use lets static constructors in other files log before main starts.
LogState& SharedLogState() {
  static LogState state;
  return state;
}

}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::INFO: return "info";
    case LogLevel::WARNING: return "warning";
    case LogLevel::ERROR: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = SharedLogState();
  // This relies on the enum's order: with the level at WARNING (1), INFO (0) is not printed but
  // ERROR (2) is.
  if (state.console && static_cast<int>(level) >= state.consoleLevel) {
    switch (level) {
      // The text goes in as an argument, so braces inside a line are not parsed as a format.
      case LogLevel::INFO: spdlog::info("{}", text); break;
      case LogLevel::WARNING: spdlog::warn("{}", text); break;
      case LogLevel::ERROR: spdlog::error("{}", text); break;
    }
  }
  // Copy the sinks so a sink may attach or detach sinks while being called.
  std::vector<SinkEntry> sinks;
  {
    std::lock_guard lock(state.mutex);
    sinks = state.sinks;
  }
  for (const SinkEntry& entry : sinks) entry.sink(level, text);
}

int Log::AddSink(Sink sink) {
  LogState& state = SharedLogState();
  std::lock_guard lock(state.mutex);
  // Tokens count up from 1 and are not handed out again after a removal, so an old token can't
  // detach a newer sink.
  const int token = state.nextToken++;
  state.sinks.push_back({token, std::move(sink)});
  return token;
}

void Log::RemoveSink(int token) {
  LogState& state = SharedLogState();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.sinks, [token](const SinkEntry& e) { return e.token == token; });
}

void Log::SetConsoleEnabled(bool enabled) { SharedLogState().console = enabled; }
void Log::SetConsoleLevel(LogLevel level) { SharedLogState().consoleLevel = static_cast<int>(level); }

LogCapture::LogCapture() {
  m_Token = Log::AddSink([this](LogLevel level, std::string_view text) {
    std::lock_guard lock(m_Mutex);
    // The view is copied into a string because the text need not outlive this call.
    m_Lines.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() { Log::RemoveSink(m_Token); }

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(m_Mutex);
  return m_Lines;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  std::lock_guard lock(m_Mutex);
  return std::any_of(m_Lines.begin(), m_Lines.end(), [&](const LogLine& line) {
    return line.level == level && line.text.find(fragment) != std::string::npos;
  });
}

int LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(m_Mutex);
  return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(),
                                        [&](const LogLine& line) { return line.level == level; }));
}

void LogCapture::Clear() {
  std::lock_guard lock(m_Mutex);
  m_Lines.clear();
}

}  // namespace platform
