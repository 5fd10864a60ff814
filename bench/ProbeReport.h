#pragma once

#include <cstdio>
#include <string>

namespace velmora::bench {

// What a probe tells the benchmark, one line each on standard output:
//   sample SERIES MILLISECONDS   one measurement of a series
//   value NAME NUMBER            a single figure
inline void reportSample(const std::string& series, double milliseconds) {
  std::printf("sample %s %.3f\n", series.c_str(), milliseconds);
  std::fflush(stdout);
}

inline void reportValue(const std::string& name, long long value) {
  std::printf("value %s %lld\n", name.c_str(), value);
  std::fflush(stdout);
}

}  // namespace velmora::bench
