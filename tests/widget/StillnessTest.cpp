// Nothing in the window animates, so its frame clock goes quiet as soon as a change is drawn. A
// window that kept ticking would make the next click wait for its next tick: a theme's fade on
// the scroll bars, started by every change of the window's active state, kept it ticking for
// 300 ms, and a section chosen then came up to a frame late.
#include "support/FrameWatch.h"
#include "support/Settle.h"
#include "tests/widget/WindowTest.h"

namespace velmora::testing {
namespace {

using StillnessTest = WindowTest;

// Longer than any of the theme's fades.
constexpr int watchMilliseconds = 400;
// Drawing the change and GTK's own frame after it.
constexpr std::size_t framesForAChange = 3;

TEST_F(StillnessTest, TheWindowGoesStillRightAfterItBecomesInactiveOrActive) {
  for (Section section : {Section::command, Section::apps}) {
    open(section);
    settle();
    for (const bool inactive : {true, false}) {
      SCOPED_TRACE(std::string(section.rawValue()) + (inactive ? ", inactive" : ", active"));
      support::FrameWatch watch(*window);
      watch.startRecording();
      // As GTK marks a window whose surface loses or regains the keyboard.
      if (inactive) {
        window->set_state_flags(Gtk::StateFlags::BACKDROP, false);
      } else {
        window->unset_state_flags(Gtk::StateFlags::BACKDROP);
      }
      support::pause(watchMilliseconds);
      const std::size_t frames = watch.stopRecording().size();
      EXPECT_GE(frames, 1u) << "the change was never drawn";
      EXPECT_LE(frames, framesForAChange);
    }
  }
}

}  // namespace
}  // namespace velmora::testing
