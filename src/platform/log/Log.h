/// @file One logger for the engine and the game: three levels, console output, and sinks that
/// tests and automation can attach to read the lines back.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class LogLevel { INFO, WARNING, ERROR };

/// Static logger. Lines go to the console (through spdlog) and to every attached sink.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::INFO, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::WARNING, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::ERROR, fmt::format(format, std::forward<Args>(args)...));
  }

  /// Writes one finished line at the given level.
  static void Write(LogLevel level, std::string_view text);

  /// Attaches a sink; returns a token for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int token);

  /// Console output can be silenced (benchmarks, noisy tests); sinks still receive every line.
  static void SetConsoleEnabled(bool enabled);
  /// Lines below this level are not printed to the console (sinks still get them).
  static void SetConsoleLevel(LogLevel level);
};

/// One captured line.
struct LogLine {
  LogLevel level;
  std::string text;
};

/// Collects every line logged while it lives. Used by tests to check what was reported.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  /// True when some line at `level` contains `fragment`.
  bool Contains(LogLevel level, std::string_view fragment) const;
  int Count(LogLevel level) const;
  void Clear();

 private:
  mutable std::mutex m_Mutex;
  std::vector<LogLine> m_Lines;
  int m_Token = 0;
};

const char* ToString(LogLevel level);

}  // namespace platform
