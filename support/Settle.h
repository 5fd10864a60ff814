#pragma once

namespace velmora::support {

// Lets GTK handle everything pending and lay out and paint the next frames of every window, so
// what a test or a snapshot reads is what the screen shows.
void settle();

// Runs the main loop for `milliseconds`, handling whatever comes, so the frame clock goes idle.
void pause(int milliseconds);

}  // namespace velmora::support
