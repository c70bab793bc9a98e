/// @file Launch to main menu: starts the game headless several times and reports how long the
/// main menu took to show and how much memory the game needed, as minimum, median and maximum.
/// Given several executables (an older build beside the current one), it reports them side by
/// side from the same run, launches interleaved so a busy machine weighs on each alike.
///
///   bench_Startup [--launches N] [--frames N] [LABEL=]GAME ...   (default: the game built here)
///
/// Every launch must print the game's "Main menu shown after" line and exit cleanly; otherwise
/// the tool says which launch failed and exits with status 1, so it never reports figures it did
/// not measure.
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Subject {
  std::string label;
  std::string executable;
  std::vector<double> seconds;
  std::vector<double> menuMb;
  std::vector<double> peakMb;
};

struct Summary {
  double min = 0.0;
  double median = 0.0;
  double max = 0.0;
};

Summary Summarise(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  const double median = n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
  return {values.front(), median, values.back()};
}

// "... memory 114 MB, peak 114 MB" → 114.
std::optional<double> MemoryAtMenu(const std::string& line) {
  const size_t at = line.find("memory ");
  if (at == std::string::npos) return std::nullopt;
  return std::strtod(line.c_str() + at + 7, nullptr);
}

bool Launch(Subject& subject, int frames, int index) {
  platform::testing::TempDir data;
  platform::testing::GameRunOptions options;
  // Start-up is measured as a player gets it: the machine's own sound device is opened.
  options.silent = false;
  std::optional<std::chrono::steady_clock::time_point> shown;
  std::string menuLine;
  options.onLine = [&](std::string_view line) {
    if (!shown && line.find("Main menu shown after") != std::string_view::npos) {
      shown = std::chrono::steady_clock::now();
      menuLine = line;
    }
    return false;
  };
  const auto start = std::chrono::steady_clock::now();
  const auto run = platform::testing::RunGame(
      subject.executable, {"--headless", "--frames", std::to_string(frames), "--data-dir", data.Path().string()},
      options);
  if (!run || run->status != 0 || !shown) {
    std::fprintf(stderr, "%s, launch %d: %s\n", subject.label.c_str(), index + 1,
                 !run                ? "the game could not be started"
                 : run->status != 0 ? ("exit status " + std::to_string(run->status) + ", signal " +
                                       std::to_string(run->signal))
                                          .c_str()
                                    : "no \"Main menu shown after\" line: is this a build that reports it?");
    if (run) std::fprintf(stderr, "%s\n", run->output.c_str());
    return false;
  }
  const std::optional<double> menuMb = MemoryAtMenu(menuLine);
  if (!menuMb || *menuMb <= 0.0) {
    std::fprintf(stderr, "%s, launch %d: the menu line has no memory figure: %s\n", subject.label.c_str(), index + 1,
                 menuLine.c_str());
    return false;
  }
  subject.seconds.push_back(std::chrono::duration<double>(*shown - start).count());
  subject.menuMb.push_back(*menuMb);
  subject.peakMb.push_back(static_cast<double>(run->peakRssKb) / 1024.0);
  return true;
}

void PrintRow(const char* name, const char* format, const std::vector<Subject>& subjects,
              std::vector<double> Subject::*values) {
  std::printf("%-34s", name);
  for (const Subject& subject : subjects) {
    const Summary s = Summarise(subject.*values);
    char cell[96];
    std::snprintf(cell, sizeof(cell), format, s.min, s.median, s.max);
    std::printf("  %-24s", cell);
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  int launches = 9;
  int frames = 120;
  std::vector<Subject> subjects;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if ((argument == "--launches" || argument == "--frames") && i + 1 < argc) {
      const int value = std::atoi(argv[++i]);
      if (value < 1) {
        std::fprintf(stderr, "%s takes a whole number of 1 or more\n", argument.c_str());
        return 1;
      }
      (argument == "--launches" ? launches : frames) = value;
    } else if (argument.rfind("--", 0) == 0) {
      std::fprintf(stderr, "usage: %s [--launches N] [--frames N] [LABEL=]GAME ...\n", argv[0]);
      return 1;
    } else {
      const size_t equals = argument.find('=');
      Subject subject;
      subject.label = equals == std::string::npos ? "game " + std::to_string(subjects.size() + 1) : argument.substr(0, equals);
      subject.executable = equals == std::string::npos ? argument : argument.substr(equals + 1);
      subjects.push_back(subject);
    }
  }
  if (subjects.empty()) subjects.push_back({"this build", LINKSPIRE_GAME_EXE, {}, {}, {}});

  for (int launch = 0; launch < launches; ++launch) {
    for (Subject& subject : subjects) {
      if (!Launch(subject, frames, launch)) return 1;
    }
  }
  std::printf("Launch to main menu, headless, %d launches each (min / median / max)\n", launches);
  std::printf("%-34s", "");
  for (const Subject& subject : subjects) std::printf("  %-24s", subject.label.c_str());
  std::printf("\n");
  PrintRow("seconds to the main menu", "%.3f / %.3f / %.3f", subjects, &Subject::seconds);
  PrintRow("memory at the main menu, MB", "%.0f / %.0f / %.0f", subjects, &Subject::menuMb);
  char peakName[64];
  std::snprintf(peakName, sizeof(peakName), "peak over %d frames, MB", frames);
  PrintRow(peakName, "%.0f / %.0f / %.0f", subjects, &Subject::peakMb);
  return 0;
}
