/// @file Runs the game's executable in a child process, for checks of what a player or a tool
/// sees from outside: exit status, what it printed, how much memory it took at its peak.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

namespace platform::testing {

/// How a run of the game ended.
struct GameRun {
  /// The exit status; -1 when the process died of a signal (`signal` says which) or never ran.
  int status = -1;
  int signal = 0;
  /// Standard output and standard error, interleaved as written.
  std::string output;
  /// The process's peak resident memory, in kilobytes.
  long peakRssKb = 0;
};

/// How to run it.
struct GameRunOptions {
  /// Where it runs (empty: this process's folder).
  std::string workDir;
  /// No sound device (SDL's dummy driver): tests need none and must not wait for one.
  bool silent = true;
  /// Called with each line of output as it arrives; answering true ends the run: `endSignal` is
  /// sent `endDelay` later, the output read meanwhile.
  std::function<bool(std::string_view line)> onLine;
  int endSignal = SIGTERM;
  std::chrono::microseconds endDelay{0};
};

/// Runs `executable` with `arguments`, its standard input from /dev/null so a run never waits for
/// a terminal. In a sanitizer build the child does not check for leaks: Mesa's driver leaks from
/// a library it unloads. Answers nothing when the process cannot be started.
inline std::optional<GameRun> RunGame(const std::string& executable, const std::vector<std::string>& arguments,
                                      const GameRunOptions& options) {
  const std::string& workDir = options.workDir;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  std::vector<std::string> owned;
  owned.reserve(arguments.size() + 1);
  owned.push_back(executable);
  owned.insert(owned.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : owned) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    const bool audio = variable.rfind("SDL_AUDIODRIVER=", 0) == 0;
    if (variable.rfind("ASAN_OPTIONS=", 0) != 0 && !(audio && options.silent)) environment.push_back(variable);
  }
  environment.push_back("ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
  if (options.silent) environment.push_back("SDL_AUDIODRIVER=dummy");
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  const pid_t child = fork();
  if (child < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return std::nullopt;
  }
  if (child == 0) {
    const int devNull = open("/dev/null", O_RDONLY);
    if (devNull >= 0) dup2(devNull, STDIN_FILENO);
    dup2(pipeEnds[1], STDOUT_FILENO);
    dup2(pipeEnds[1], STDERR_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    if (!workDir.empty() && chdir(workDir.c_str()) != 0) _exit(127);
    execve(executable.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  GameRun run;
  std::array<char, 4096> buffer{};
  size_t lineStart = 0;
  bool ended = false;
  // Once onLine has asked for the end: when the signal goes.
  bool endPending = false;
  std::chrono::steady_clock::time_point endAt{};
  for (;;) {
    if (endPending) {
      const auto now = std::chrono::steady_clock::now();
      if (now >= endAt) {
        kill(child, options.endSignal);
        endPending = false;
        continue;
      }
      // Read only what is there until the signal is due, so the wait never overruns it.
      const auto left = std::chrono::duration_cast<std::chrono::microseconds>(endAt - now).count();
      pollfd readable{pipeEnds[0], POLLIN, 0};
      if (poll(&readable, 1, static_cast<int>((left + 999) / 1000)) <= 0) continue;
    }
    const ssize_t got = read(pipeEnds[0], buffer.data(), buffer.size());
    if (got > 0) {
      run.output.append(buffer.data(), static_cast<size_t>(got));
      for (size_t end; options.onLine && !ended && (end = run.output.find('\n', lineStart)) != std::string::npos;) {
        if (options.onLine(std::string_view(run.output).substr(lineStart, end - lineStart))) {
          ended = true;
          endAt = std::chrono::steady_clock::now() + options.endDelay;
          endPending = options.endDelay.count() > 0;
          if (!endPending) kill(child, options.endSignal);
        }
        lineStart = end + 1;
      }
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipeEnds[0]);
  int waitStatus = 0;
  rusage usage{};
  while (wait4(child, &waitStatus, 0, &usage) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  if (WIFEXITED(waitStatus)) run.status = WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) run.signal = WTERMSIG(waitStatus);
  run.peakRssKb = usage.ru_maxrss;
  return run;
}

inline std::optional<GameRun> RunGame(const std::string& executable, const std::vector<std::string>& arguments,
                                      const std::string& workDir = {}) {
  GameRunOptions options;
  options.workDir = workDir;
  return RunGame(executable, arguments, options);
}

}  // namespace platform::testing
