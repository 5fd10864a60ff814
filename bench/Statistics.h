#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace velmora::bench {

// The value below which `share` (0...1) of the samples lie, by nearest rank; 0 for none.
inline double percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const auto rank =
      static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
  return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

inline double median(const std::vector<double>& samples) {
  return percentile(samples, 0.5);
}
inline double p95(const std::vector<double>& samples) {
  return percentile(samples, 0.95);
}

// The share (0...1) of samples strictly below `limit`.
inline double shareBelow(const std::vector<double>& samples, double limit) {
  if (samples.empty()) return 0;
  const auto below =
      std::count_if(samples.begin(), samples.end(), [&](double s) { return s < limit; });
  return static_cast<double>(below) / static_cast<double>(samples.size());
}

}  // namespace velmora::bench
