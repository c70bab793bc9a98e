/// @file Runs this test program again in a child process, for checks that a result does not
/// depend on where objects happen to lie in memory.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

namespace platform::testing {

/// Runs this test program with the (usually disabled) test `filter` selects and returns what it
/// printed on standard output, or nothing when the program or the child cannot be started.
inline std::optional<std::string> RunTestInChildProcess(const std::string& filter) {
  char self[4096] = {};
  const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
  if (length <= 0) return std::nullopt;
  const std::string command = std::string("'") + self + "' --gtest_also_run_disabled_tests --gtest_filter=" +
                              filter + " 2>/dev/null";
  FILE* child = popen(command.c_str(), "r");
  if (child == nullptr) return std::nullopt;
  std::string output;
  char line[512];
  while (std::fgets(line, sizeof(line), child) != nullptr) output += line;
  pclose(child);
  return output;
}

}  // namespace platform::testing
