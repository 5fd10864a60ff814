#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

namespace velmora::bench {

// The value below which `share` (0...1) of the samples lie, by nearest rank; 0 for none.
inline double percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  const auto rank =
      static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
  const auto at = samples.begin() +
                  static_cast<std::ptrdiff_t>(std::clamp<std::size_t>(rank, 1, samples.size()) - 1);
  std::nth_element(samples.begin(), at, samples.end());
  return *at;
}

inline double median(const std::vector<double>& samples) {
  return percentile(samples, 0.5);
}
inline double p95(const std::vector<double>& samples) {
  return percentile(samples, 0.95);
}
// 0 for none.
inline double mean(const std::vector<double>& samples) {
  if (samples.empty()) return 0;
  return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

// The share (0...1) of samples strictly below `limit`.
inline double shareBelow(const std::vector<double>& samples, double limit) {
  if (samples.empty()) return 0;
  const auto below =
      std::count_if(samples.begin(), samples.end(), [&](double s) { return s < limit; });
  return static_cast<double>(below) / static_cast<double>(samples.size());
}

// Samples in the runs that took them: one process each, on the machine as it was then.
using Runs = std::vector<std::vector<double>>;

inline std::vector<double> pooled(const Runs& runs) {
  std::vector<double> samples;
  for (const auto& run : runs) samples.insert(samples.end(), run.begin(), run.end());
  return samples;
}

struct Interval {
  double low = 0;
  double high = 0;
};

// Where a figure computed from runs of samples would land were the whole measurement taken
// again: draws as many runs as there are, with replacement, then as many samples from each
// drawn run as it holds, again with replacement, and computes the figure on that; repeated, the
// middle `level` (0...1) of the figures. Drawing runs first keeps what differs between runs, a
// busy minute, in the spread. The draws are seeded: the same runs give the same interval.
class Resampler {
 public:
  explicit Resampler(int draws = 1000) : draws_(draws) {}

  std::vector<double> draw(const Runs& runs) {
    std::vector<double> samples;
    std::vector<const std::vector<double>*> filled;
    for (const auto& run : runs)
      if (!run.empty()) filled.push_back(&run);
    if (filled.empty()) return samples;
    std::uniform_int_distribution<std::size_t> pickRun(0, filled.size() - 1);
    for (std::size_t i = 0; i < filled.size(); ++i) {
      const std::vector<double>& run = *filled[pickRun(generator_)];
      std::uniform_int_distribution<std::size_t> pickSample(0, run.size() - 1);
      for (std::size_t j = 0; j < run.size(); ++j) samples.push_back(run[pickSample(generator_)]);
    }
    return samples;
  }

  // The interval of `figure` over draws; `figure` draws what it needs through draw().
  Interval interval(const std::function<double(Resampler&)>& figure, double level = 0.9) {
    std::vector<double> figures;
    figures.reserve(static_cast<std::size_t>(draws_));
    for (int i = 0; i < draws_; ++i) figures.push_back(figure(*this));
    const double tail = (1 - level) / 2;
    return {percentile(figures, tail), percentile(figures, 1 - tail)};
  }

 private:
  int draws_;
  std::mt19937_64 generator_{std::mt19937_64::default_seed};
};

// A figure and where it would land were the measurement taken again.
struct Figure {
  double value = 0;
  Interval spread;
};

using Statistic = double (*)(const std::vector<double>&);

// `statistic` of every run's samples pooled.
inline Figure figureOf(const Runs& runs, Statistic statistic) {
  Resampler resampler;
  return {statistic(pooled(runs)),
          resampler.interval([&](Resampler& r) { return statistic(r.draw(runs)); })};
}

// `statistic` of `runs` over that of `reference`, measured beside them: the two drawn apart.
inline Figure ratioOf(const Runs& runs, const Runs& reference, Statistic statistic) {
  Resampler resampler;
  return {statistic(pooled(runs)) / statistic(pooled(reference)),
          resampler.interval([&](Resampler& r) {
            return statistic(r.draw(runs)) / statistic(r.draw(reference));
          })};
}

// Samples each taken in a process of its own, as runs of one.
inline Runs eachAlone(const std::vector<double>& samples) {
  Runs runs;
  for (double sample : samples) runs.push_back({sample});
  return runs;
}

}  // namespace velmora::bench
