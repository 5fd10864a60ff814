#pragma once

namespace velmora::bench {

// Starts Velmora as its entry point does, or a bare GTK application showing one label, and
// reports when the first frame was painted (monotonic microseconds) and the proportional set
// size then; then quits.
int probeVelmoraStartup();
int probeBareStartup();

// Types into a bare window's one text entry as the driven window's search field is typed into,
// for the floor under Velmora's keystroke figures.
int probeBareTyping(int rounds);

}  // namespace velmora::bench
