// The window benchmark: starts Velmora and a bare GTK 4 window again and again, drives the real
// window through keystrokes, section changes and a scroll, and prints the figures beside the
// goals. Run it under a display with GSK_RENDERER=cairo (scripts/bench does both):
//   velmora-window-bench [--trials N] [--rounds R] [--largest N] [--scroll-frames F]
// It links no toolkit, so the probes it starts share no pages with it.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/Statistics.h"

extern char** environ;

namespace velmora::bench {
namespace {

using Series = std::map<std::string, std::vector<double>>;

struct Options {
  int trials = 15;
  std::string rounds = "8";
  std::string largest = "100000";
  std::string scrollFrames = "600";
};

long long monotonicMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1'000;
}

std::string probePath() {
  std::vector<char> self(4096);
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
  std::string path(self.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
  return path.substr(0, path.rfind('/') + 1) + "velmora-window-probe";
}

struct ProbeRun {
  long long started = 0;
  Series samples;
  std::map<std::string, double> values;
};

// Runs the probe with `arguments` and reads what it reports.
ProbeRun runProbe(const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {probePath()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int output[2];
  if (pipe(output) != 0) std::exit(1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  // The session bus and GTK talk on standard error; the figures come on standard output.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);

  ProbeRun run;
  pid_t child = 0;
  run.started = monotonicMicroseconds();
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "velmora-window-bench: cannot start %s\n", argv[0]);
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);

  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(output[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "velmora-window-bench: the probe %s failed\n", arguments[0].c_str());
    std::exit(1);
  }

  std::istringstream lines(text);
  for (std::string kind, name; lines >> kind >> name;) {
    double number = 0;
    lines >> number;
    if (kind == "sample") run.samples[name].push_back(number);
    if (kind == "value") run.values[name] = number;
  }
  return run;
}

constexpr double kib = 1024;

struct Table {
  void row(const std::string& measure, const std::string& velmora, const std::string& bare,
           const std::string& goal, bool met) {
    std::printf("| %s | %s | %s | %s | %s |\n", measure.c_str(), velmora.c_str(), bare.c_str(),
                goal.c_str(), met ? "yes" : "**no**");
  }
  void row(const std::string& measure, const std::string& velmora, const std::string& bare) {
    std::printf("| %s | %s | %s | | |\n", measure.c_str(), velmora.c_str(), bare.c_str());
  }
};

std::string format(const char* pattern, double a, double b = 0) {
  char text[128];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

std::string latency(const std::vector<double>& samples) {
  if (samples.empty()) return "not measured";
  return format("%.1f / %.1f ms", median(samples), p95(samples));
}

struct Startup {
  std::vector<double> appFrame, bareFrame, appMemory, bareMemory;
};

Startup measureStartup(int trials) {
  Startup startup;
  for (int trial = 0; trial < trials; ++trial) {
    // Taken in turns, so a change in the machine's load touches both alike.
    for (bool bare : {false, true}) {
      const ProbeRun run = runProbe({bare ? "bare-startup" : "startup"});
      const double frame =
          (run.values.at("first-frame-us") - static_cast<double>(run.started)) / 1000.0;
      (bare ? startup.bareFrame : startup.appFrame).push_back(frame);
      (bare ? startup.bareMemory : startup.appMemory).push_back(run.values.at("pss-kib") / kib);
    }
  }
  return startup;
}

// A latency row judged on its 95th percentile.
void latencyRow(Table& table, const std::string& measure, const std::vector<double>& samples,
                const std::string& bare, double goal) {
  if (goal <= 0) {
    table.row(measure, latency(samples), bare);
    return;
  }
  table.row(measure, latency(samples), bare, format("p95 at most %.1f ms", goal),
            !samples.empty() && p95(samples) <= goal);
}

void report(const Options& options) {
  const Startup startup = measureStartup(options.trials);
  const ProbeRun bareTyping = runProbe({"bare-typing", options.rounds});
  const ProbeRun driven = runProbe({"drive", "--largest", options.largest, "--rounds",
                                    options.rounds, "--scroll-frames", options.scrollFrames});
  const Series& samples = driven.samples;
  const auto series = [&](const std::string& name) {
    const auto found = samples.find(name);
    return found == samples.end() ? std::vector<double>{} : found->second;
  };

  Table table;
  std::printf("| measure | Velmora | bare GTK 4 window | goal | met |\n|---|---|---|---|---|\n");
  const double ratio = median(startup.appFrame) / median(startup.bareFrame);
  table.row("start-up to first frame (median / p95)", latency(startup.appFrame),
            latency(startup.bareFrame), format("at most 1.2 x bare; is %.2f x", ratio),
            ratio <= 1.2);
  const double appMemory = median(startup.appMemory);
  const double bareMemory = median(startup.bareMemory);
  table.row("PSS after start-up", format("%.1f MiB", appMemory), format("%.1f MiB", bareMemory),
            format("at most bare + 15 MiB; is + %.1f", appMemory - bareMemory),
            appMemory - bareMemory <= 15);

  const std::string bareKeystroke =
      latency(bareTyping.samples.count("keystroke/bare") ? bareTyping.samples.at("keystroke/bare")
                                                         : std::vector<double>{});
  const std::map<std::string, double> keystrokeGoals = {{"20", 0}, {"10000", 8}, {"100000", 16.7}};
  for (const auto& [size, goal] : keystrokeGoals) {
    latencyRow(table, "keystroke to frame, " + size + " products", series("keystroke/" + size),
               bareKeystroke, goal);
  }
  for (const char* kind : {"ascii", "accented"}) {
    const std::string name = std::string("pasted-1MiB-") + kind + "/" + options.largest;
    latencyRow(
        table,
        std::string("paste of 1 MiB (") + kind + ") to frame, " + options.largest + " products",
        series("paste/" + name), "", 0);
    latencyRow(table, std::string("keystroke after it, ") + kind, series("keystroke/" + name), "",
               100);
  }
  for (const auto& [size, goal] : {std::pair{"20", 16.7}, std::pair{"100000", 33.0}}) {
    for (const char* section :
         {"Command", "Applications", "Revenue", "Security", "Releases", "Systems", "Settings"}) {
      latencyRow(table,
                 std::string("section change to frame, ") + section + ", " + size + " products",
                 series(std::string("section/") + size + "/" + section), "", goal);
    }
  }
  const auto frames = series("scroll-frame/" + options.largest);
  const double smooth = shareBelow(frames, 16.7);
  const bool reachedBottom = driven.values.count("scroll-reached-bottom") &&
                             driven.values.at("scroll-reached-bottom") == 1;
  table.row("frames under 16.7 ms scrolling the " + options.largest +
                "-product grid to the bottom in " + options.scrollFrames + " steps" +
                (reachedBottom ? "" : " (stopped short of the bottom)"),
            format("%.1f %% of %.0f", 100 * smooth, static_cast<double>(frames.size())) + " (" +
                latency(frames) + ")",
            "", "at least 95 %", smooth >= 0.95);
  const auto value = [&](const std::string& name) {
    const auto found = driven.values.find(name);
    return found == driven.values.end() ? 0.0 : found->second / kib;
  };
  const double afterRun = value("pss-driver-end-kib");
  table.row("PSS after the " + options.largest + "-product run",
            format("%.1f MiB (%.1f MiB before it)", afterRun, value("pss-driver-start-kib")),
            format("%.1f MiB", bareMemory),
            format("at most bare + 80 MiB; is + %.1f", afterRun - bareMemory),
            afterRun - bareMemory <= 80);
  for (const auto& [name, missed] : driven.values) {
    if (name.starts_with("missed-frame")) std::printf("\nno frame within 5 s: %s\n", name.c_str());
  }
}

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--trials")
      options.trials = std::atoi(argv[i + 1]);
    else if (option == "--rounds")
      options.rounds = argv[i + 1];
    else if (option == "--largest")
      options.largest = argv[i + 1];
    else if (option == "--scroll-frames")
      options.scrollFrames = argv[i + 1];
  }
  return options;
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
  // The goals hold for GTK's cairo renderer on X11, which is what a virtual display offers.
  setenv("GSK_RENDERER", "cairo", 1);
  setenv("GDK_BACKEND", "x11", 1);
  velmora::bench::report(velmora::bench::parse(argc, argv));
  return 0;
}
