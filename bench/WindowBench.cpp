// The window benchmark: starts Velmora and a bare GTK 4 window again and again, drives the real
// window through keystrokes, section changes and a scroll, and prints the figures beside the
// goals. Run it under a display with GSK_RENDERER=cairo (scripts/bench does both):
//   velmora-window-bench [--trials N] [--rounds R] [--largest N] [--scroll-frames F]
//                        [--drives D] [--before OTHER-BUILD/bench/velmora-window-probe]
//                        [--samples FILE]
// With --before, every measurement is taken in turns on the other build and this one, and the
// table shows both side by side. A latency's median and 95th percentile are over every sample of
// every driven run; beside the 95th percentile is the range it would fall in nine times in ten
// were the runs taken again, drawn from the runs themselves, so a reader sees which verdicts a
// rerun may turn. --samples writes every sample, by build, run and series.
// It links no toolkit, so the probes it starts share no pages with it.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/ProbeDrive.h"
#include "bench/Statistics.h"

extern char** environ;

namespace velmora::bench {
namespace {

using Series = std::map<std::string, std::vector<double>>;

struct Options {
  // Start-ups of each build and of the bare window, in turns: cheap, and a median of fifteen
  // moved its ratio to the bare window across the goal from one run to the next.
  int trials = 30;
  std::string rounds = std::to_string(DriveOptions{}.rounds);
  std::string largest = std::to_string(DriveOptions{}.largest);
  std::string scrollFrames = std::to_string(DriveOptions{}.scrollFrames);
  // Driven runs per build, each with a run of the bare entry beside it.
  int drives = 5;
  // Another build's probe, measured in turns with this one's: the code before a change.
  std::string before;
  // Where to write every sample, if anywhere.
  std::string samples;
};

long long monotonicMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1'000;
}

std::string ownProbePath() {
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

// Runs the probe at `probe` with `arguments` and reads what it reports.
ProbeRun runProbe(const std::string& probe, const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {probe};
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

std::string format(const char* pattern, double a, double b = 0, double c = 0) {
  char text[160];
  std::snprintf(text, sizeof text, pattern, a, b, c);
  return text;
}

// One series as each run reported it.
Runs runsOf(const std::vector<Series>& runs, const std::string& name) {
  Runs samples;
  for (const Series& run : runs) {
    const auto found = run.find(name);
    if (found != run.end()) samples.push_back(found->second);
  }
  return samples;
}

// "median / p95 ms (p95 LOW-HIGH)": the spread is the p95's, over draws of the runs.
std::string latency(const Runs& runs) {
  const std::vector<double> samples = pooled(runs);
  if (samples.empty()) return "not measured";
  const Figure tail = figureOf(runs, p95);
  return format("%.1f / %.1f ms", median(samples), tail.value) +
         format(" (%.1f-%.1f)", tail.spread.low, tail.spread.high);
}

std::string ratio(const Figure& figure) {
  return format("%.2f x (%.2f-%.2f)", figure.value, figure.spread.low, figure.spread.high);
}

// One build of Velmora as measured: its start-ups and what its driven runs reported, each run's
// samples apart, and each single figure once per run.
struct Side {
  Side(std::string label, std::string probe) : label(std::move(label)), probe(std::move(probe)) {}

  std::string label;
  std::string probe;
  std::vector<double> startupFrame, startupMemory;
  std::vector<Series> runs;
  Series values;

  Runs series(const std::string& name) const { return runsOf(runs, name); }
  bool reported(const std::string& name) const { return !pooled(series(name)).empty(); }
  // The median over runs of a single figure; 0 if no run reported it.
  double value(const std::string& name) const {
    const auto found = values.find(name);
    return found == values.end() ? 0.0 : median(found->second);
  }
};

// Whether a build meets a goal, and whether a rerun could say otherwise: the figure's spread
// reaches across the goal.
struct Verdict {
  bool met = false;
  bool sure = true;
};

// At most `goal`, judged on the figure, unsure where its spread reaches past the goal.
Verdict atMost(const Figure& figure, double goal) {
  return {figure.value <= goal, figure.spread.low > goal || figure.spread.high <= goal};
}

// The table: one column per build, the bare window, the goal and whether the last build (the
// one under test) meets it.
class Table {
 public:
  explicit Table(const std::vector<Side>& sides) : sides_(sides) {
    std::printf("| measure |");
    for (const Side& side : sides_) std::printf(" %s |", side.label.c_str());
    std::printf(" bare GTK 4 window | goal | met |\n|---|");
    for (std::size_t i = 0; i < sides_.size(); ++i) std::printf("---|");
    std::printf("---|---|---|\n");
  }

  // A row whose cells `cell` formats from each build, judged by `met` on the last build.
  void row(const std::string& measure, const std::function<std::string(const Side&)>& cell,
           const std::string& bare, const std::string& goal = "",
           const std::function<Verdict(const Side&)>& met = {}) {
    std::printf("| %s |", measure.c_str());
    for (const Side& side : sides_) std::printf(" %s |", cell(side).c_str());
    std::string verdict;
    if (met) {
      const Verdict judged = met(sides_.back());
      verdict = judged.met ? "yes" : "**no**";
      if (!judged.sure) verdict += " (spread spans goal)";
    }
    std::printf(" %s | %s | %s |\n", bare.c_str(), goal.c_str(), verdict.c_str());
  }

  // A latency row, judged on its 95th percentile when it has a goal.
  void latencyRow(const std::string& measure, const std::string& series, const std::string& bare,
                  double goal) {
    const auto cell = [&](const Side& side) { return latency(side.series(series)); };
    if (goal <= 0) return row(measure, cell, bare);
    row(measure, cell, bare, format("p95 at most %.1f ms", goal), [&](const Side& side) {
      if (!side.reported(series)) return Verdict{};
      return atMost(figureOf(side.series(series), p95), goal);
    });
  }

 private:
  const std::vector<Side>& sides_;
};

struct Bare {
  // The start-ups' frames and memory; and the memory again beside each drive, minutes later,
  // when the machine's other processes may share more or fewer of its libraries.
  std::vector<double> frame, memory, memoryBesideDrives;
  // One run of the bare entry beside each round of driven runs.
  std::vector<Series> typing;
};

// Every measurement taken in turns, build by build, so that a change in the machine's load
// touches each alike.
Bare measure(std::vector<Side>& sides, const Options& options) {
  Bare bare;
  for (int trial = 0; trial < options.trials; ++trial) {
    for (Side& side : sides) {
      const ProbeRun run = runProbe(side.probe, {"startup"});
      side.startupFrame.push_back(
          (run.values.at("first-frame-us") - static_cast<double>(run.started)) / 1000.0);
      side.startupMemory.push_back(run.values.at("pss-kib") / kib);
    }
    const ProbeRun run = runProbe(sides.back().probe, {"bare-startup"});
    bare.frame.push_back((run.values.at("first-frame-us") - static_cast<double>(run.started)) /
                         1000.0);
    bare.memory.push_back(run.values.at("pss-kib") / kib);
  }
  for (int drive = 0; drive < options.drives; ++drive) {
    bare.memoryBesideDrives.push_back(
        runProbe(sides.back().probe, {"bare-startup"}).values.at("pss-kib") / kib);
    bare.typing.push_back(runProbe(sides.back().probe, {"bare-typing", options.rounds}).samples);
    for (Side& side : sides) {
      const ProbeRun run =
          runProbe(side.probe, {"drive", "--largest", options.largest, "--rounds", options.rounds,
                                "--scroll-frames", options.scrollFrames});
      side.runs.push_back(run.samples);
      for (const auto& [name, number] : run.values) side.values[name].push_back(number);
    }
  }
  return bare;
}

// Every sample as taken: build, run, series, milliseconds; one a line.
void writeSamples(const std::string& path, const std::vector<Side>& sides, const Bare& bare) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    std::fprintf(stderr, "velmora-window-bench: cannot write %s\n", path.c_str());
    return;
  }
  const auto write = [&](const std::string& build, const std::vector<Series>& runs) {
    for (std::size_t run = 0; run < runs.size(); ++run) {
      for (const auto& [name, samples] : runs[run]) {
        for (double sample : samples)
          std::fprintf(file, "%s %zu %s %.3f\n", build.c_str(), run, name.c_str(), sample);
      }
    }
  };
  write("bare", bare.typing);
  for (const Side& side : sides) {
    write(side.label, side.runs);
    for (std::size_t trial = 0; trial < side.startupFrame.size(); ++trial)
      std::fprintf(file, "%s %zu start-up %.3f\n", side.label.c_str(), trial,
                   side.startupFrame[trial]);
  }
  for (std::size_t trial = 0; trial < bare.frame.size(); ++trial)
    std::fprintf(file, "bare %zu start-up %.3f\n", trial, bare.frame[trial]);
  std::fclose(file);
}

// The median over runs of the share of frames under a frame's time, beside every run's frames.
double shareOverRuns(const Runs& runs) {
  std::vector<double> shares;
  for (const auto& run : runs) {
    if (!run.empty()) shares.push_back(shareBelow(run, 16.7));
  }
  return median(shares);
}

void scrollRow(Table& table, const std::string& measure, const std::string& series, double goal) {
  table.row(
      measure,
      [&](const Side& side) {
        const Runs runs = side.series(series);
        return format("%.1f %% of %.0f", 100 * shareOverRuns(runs),
                      static_cast<double>(pooled(runs).size())) +
               " (" + latency(runs) + ")";
      },
      "", format("at least %.0f %%", 100 * goal),
      [&](const Side& side) { return Verdict{shareOverRuns(side.series(series)) >= goal}; });
}

// The machine's one-minute load average, which other work on it raises.
double loadAverage() {
  double load = 0;
  if (std::FILE* file = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(file, "%lf", &load) != 1) load = 0;
    std::fclose(file);
  }
  return load;
}

// "mean (median / p95)" of counts.
std::string counted(const std::vector<double>& samples) {
  if (samples.empty()) return "not measured";
  return format("%.1f (%.0f / %.0f)", mean(samples), median(samples), p95(samples));
}

constexpr const char* sections[] = {"Command",  "Applications", "Revenue", "Security",
                                    "Releases", "Systems",      "Settings"};

// How often the window waits for the X server's answer while a keystroke or a section change
// reaches the screen, beside the bare window's entry and a click in it that changes a text. GTK
// 4.8's X11 backend asks the server for the window's place, its monitor and the monitor's work
// area each time a window is laid out, twice a layout, and whether a window manager is there at
// every frame: the time of a frame does not show these waits apart.
void roundTripRows(Table& table, const std::vector<Side>& sides, const Bare& bare) {
  const auto bareCount = [&](const std::string& series) {
    return counted(pooled(runsOf(bare.typing, "round-trips/" + series + "/bare")));
  };
  for (const char* size : {"20", "10000", "100000"}) {
    const std::string series = std::string("round-trips/keystroke/") + size;
    const bool any = std::any_of(sides.begin(), sides.end(),
                                 [&](const Side& side) { return side.reported(series); });
    if (!any) continue;
    table.row(
        std::string("X round trips a keystroke, ") + size + " products (mean (median / p95))",
        [&](const Side& side) { return counted(pooled(side.series(series))); },
        bareCount("keystroke"));
  }
  for (const char* size : {"20", "100000"}) {
    for (const char* visit : {"first", "later"}) {
      const auto all = [&](const Side& side) {
        std::vector<double> samples;
        for (const char* section : sections) {
          const std::vector<double> some = pooled(side.series(std::string("round-trips/section/") +
                                                              visit + "/" + size + "/" + section));
          samples.insert(samples.end(), some.begin(), some.end());
        }
        return samples;
      };
      const bool any = std::any_of(sides.begin(), sides.end(),
                                   [&](const Side& side) { return !all(side).empty(); });
      if (!any) continue;
      table.row(
          std::string("X round trips a section change, ") + visit + " visits, " + size +
              " products (mean (median / p95); bare: a click that changes a text)",
          [&](const Side& side) { return counted(all(side)); }, bareCount("click"));
    }
  }
}

void report(const Options& options) {
  std::vector<Side> sides;
  if (!options.before.empty()) sides.emplace_back("before", options.before);
  sides.emplace_back(options.before.empty() ? "Velmora" : "after", ownProbePath());
  const double loadBefore = loadAverage();
  const long long began = monotonicMicroseconds();
  const Bare bare = measure(sides, options);
  if (!options.samples.empty()) writeSamples(options.samples, sides, bare);

  Table table(sides);
  const Runs bareStartup = eachAlone(bare.frame);
  const double bareMemory = median(bare.memory);
  constexpr double startupOverBareGoal = 1.2;
  const auto startupOverBare = [&](const Side& side) {
    return ratioOf(eachAlone(side.startupFrame), bareStartup, median);
  };
  table.row(
      "start-up to first frame (median / p95)",
      [](const Side& side) { return latency(eachAlone(side.startupFrame)); }, latency(bareStartup),
      format("at most %.1f x bare", startupOverBareGoal),
      [&](const Side& side) { return atMost(startupOverBare(side), startupOverBareGoal); });
  table.row(
      "start-up over the bare window's (medians)",
      [&](const Side& side) { return ratio(startupOverBare(side)); }, "");
  table.row(
      "PSS after start-up",
      [&](const Side& side) {
        const double memory = median(side.startupMemory);
        return format("%.1f MiB (+ %.1f)", memory, memory - bareMemory);
      },
      format("%.1f MiB", bareMemory), "at most bare + 15 MiB",
      [&](const Side& side) { return Verdict{median(side.startupMemory) - bareMemory <= 15}; });

  const Runs bareTyping = runsOf(bare.typing, "keystroke/bare");
  const std::map<std::string, double> keystrokeGoals = {{"20", 0}, {"10000", 8}, {"100000", 16.7}};
  for (const auto& [size, goal] : keystrokeGoals) {
    table.latencyRow("keystroke to frame, " + size + " products", "keystroke/" + size,
                     latency(bareTyping), goal);
  }
  // Beside the bare entry measured in the same rounds, which the machine's load touches alike.
  constexpr double keystrokeOverBareGoal = 1.1;
  for (const auto& [size, goal] : keystrokeGoals) {
    const std::string series = "keystroke/" + size;
    const auto overBare = [&, series](const Side& side) {
      return ratioOf(side.series(series), bareTyping, p95);
    };
    const auto cell = [&, series](const Side& side) {
      return side.reported(series) ? ratio(overBare(side)) : "not measured";
    };
    const std::string measure = "keystroke p95 over the bare entry's, " + size + " products";
    if (goal <= 0) {
      table.row(measure, cell, "");
      continue;
    }
    table.row(measure, cell, "", format("at most %.1f x", keystrokeOverBareGoal),
              [&, series](const Side& side) {
                if (!side.reported(series)) return Verdict{};
                return atMost(overBare(side), keystrokeOverBareGoal);
              });
  }
  roundTripRows(table, sides, bare);
  for (const char* kind : {"ascii", "accented"}) {
    const std::string name = std::string("pasted-1MiB-") + kind + "/" + options.largest;
    table.latencyRow(
        std::string("paste of 1 MiB (") + kind + ") to frame, " + options.largest + " products",
        "paste/" + name, "", 0);
    table.latencyRow(std::string("keystroke after it, ") + kind, "keystroke/" + name, "", 100);
  }
  // Every visit at most a frame at 20 products and two at 100,000; a later visit, which builds
  // nothing, at most half a frame.
  constexpr double laterVisitGoal = 8;
  for (const auto& [size, goal] : {std::pair{"20", 16.7}, std::pair{"100000", 33.0}}) {
    for (const char* visit : {"first", "later"}) {
      for (const char* section : sections) {
        const std::string series = std::string("section/") + visit + "/" + size + "/" + section;
        const bool any = std::any_of(sides.begin(), sides.end(),
                                     [&](const Side& side) { return side.reported(series); });
        // A window opens on Command: its first visit is the window's start-up.
        if (!any) continue;
        table.latencyRow(std::string("section change to frame, ") + visit + " visit, " + section +
                             ", " + size + " products",
                         series, "", std::string(visit) == "later" ? laterVisitGoal : goal);
      }
    }
  }
  scrollRow(table,
            "frames under 16.7 ms scrolling the " + options.largest + "-product grid in " +
                options.scrollFrames + " screenful jumps",
            "scroll-frame/jumps/" + options.largest, 0.80);
  scrollRow(table,
            "frames under 16.7 ms scrolling the " + options.largest + "-product grid by " +
                options.scrollFrames + " wheel notches",
            "scroll-frame/wheel/" + options.largest, 0.95);
  // About 630 bytes a product at 100,000, over what the bare window takes.
  constexpr double runMemoryGoal = 60;
  const double bareBesideDrives = median(bare.memoryBesideDrives);
  table.row(
      "PSS after the " + options.largest + "-product run",
      [&](const Side& side) {
        const double after = side.value("pss-driver-end-kib") / kib;
        return format("%.1f MiB (+ %.1f", after, after - bareBesideDrives) +
               format("; %.1f MiB before it)", side.value("pss-driver-start-kib") / kib);
      },
      format("%.1f MiB", bareBesideDrives), format("at most bare + %.0f MiB", runMemoryGoal),
      [&](const Side& side) {
        return Verdict{side.value("pss-driver-end-kib") / kib - bareBesideDrives <= runMemoryGoal};
      });
  std::printf(
      "\nIn brackets: where the figure falls nine times in ten were the runs taken again.\n"
      "%.0f s; the machine's load average %.1f at the start, %.1f at the end.\n",
      static_cast<double>(monotonicMicroseconds() - began) / 1e6, loadBefore, loadAverage());
  for (const Side& side : sides) {
    for (const auto& [name, missed] : side.values) {
      if (name.starts_with("missed-frame")) {
        std::printf("\n%s: no frame within 5 s: %s\n", side.label.c_str(), name.c_str());
      }
    }
    if (side.value("scroll-reached-bottom") != 1) {
      std::printf("\n%s: the screenful jumps stopped short of the bottom\n", side.label.c_str());
    }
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
    else if (option == "--drives")
      options.drives = std::atoi(argv[i + 1]);
    else if (option == "--before")
      options.before = argv[i + 1];
    else if (option == "--samples")
      options.samples = argv[i + 1];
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
