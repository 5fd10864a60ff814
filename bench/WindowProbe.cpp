// The window benchmark's probe: one process per measurement of start-up, one that drives the
// real window. velmora-window-bench starts it; run alone, it prints what it measures.
//   velmora-window-probe startup | bare-startup | bare-typing [ROUNDS]
//                       | drive [--largest N] [--rounds R] [--scroll-frames F]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/ProbeDrive.h"
#include "bench/ProbeStartup.h"

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "startup") return velmora::bench::probeVelmoraStartup();
  if (mode == "bare-startup") return velmora::bench::probeBareStartup();
  if (mode == "bare-typing")
    return velmora::bench::probeBareTyping(argc > 2 ? std::atoi(argv[2])
                                                    : velmora::bench::DriveOptions{}.rounds);
  if (mode == "drive") {
    velmora::bench::DriveOptions options;
    for (int i = 2; i + 1 < argc; i += 2) {
      const std::string option = argv[i];
      if (option == "--largest") options.largest = std::strtoul(argv[i + 1], nullptr, 10);
      if (option == "--rounds") options.rounds = std::atoi(argv[i + 1]);
      if (option == "--scroll-frames") options.scrollFrames = std::atoi(argv[i + 1]);
    }
    return velmora::bench::probeDrivenWindow(options);
  }
  std::fprintf(
      stderr,
      "usage: velmora-window-probe startup | bare-startup | bare-typing | drive [options]\n");
  return 2;
}
