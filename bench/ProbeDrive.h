#pragma once

#include <cstddef>

namespace velmora::bench {

struct DriveOptions {
  // The largest catalogue tried; smaller runs keep the benchmark short.
  std::size_t largest = 100'000;
  // Repetitions of each keystroke and section-change sequence.
  int rounds = 12;
  // The frames spent scrolling the grid from top to bottom, at least a screenful each, and the
  // frames spent scrolling it from the top one wheel notch each.
  int scrollFrames = 600;
};

// Opens the real window and drives it as a person would, reporting how long each keystroke and
// section change took to reach the screen, the frame times while scrolling the grid, and the
// proportional set size before and after.
int probeDrivenWindow(const DriveOptions& options);

}  // namespace velmora::bench
