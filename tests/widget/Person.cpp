#include "tests/widget/Person.h"

#include <gdkmm/clipboard.h>
#include <gdkmm/display.h>

#include <stdexcept>
#include <string>

namespace velmora::testing {
namespace {

// Runs the main loop until the X server has sent everything back and GTK has handled it.
void roundTrip() {
  support::sync();
  settle();
}

}  // namespace

void Person::click(Gtk::Widget& widget) {
  support::pointTo(widget);
  // The pointer's move has to be handled before the button goes down.
  roundTrip();
  support::pressButton();
  support::releaseButton();
  roundTrip();
}

void Person::pointAt(Gtk::Widget& widget) {
  support::pointTo(widget);
  roundTrip();
}

void Person::scroll(Gtk::Widget& widget, int notches) {
  support::pointTo(widget);
  roundTrip();
  support::turnWheel(notches);
  roundTrip();
}

void Person::focus(Gtk::Window& window) {
  support::focus(window);
  roundTrip();
}

void Person::type(std::string_view text) {
  const Glib::ustring characters{std::string(text)};
  // Steps through whole characters, not bytes: "ı" is two bytes in UTF-8 but one key stroke.
  for (auto at = characters.begin(); at != characters.end(); ++at) {
    if (*at >= ' ' && *at <= '~') {
      support::strokeCharacter(static_cast<char>(*at));
    } else {
      support::strokeUnicode(*at);
    }
    roundTrip();
  }
}

void Person::paste(Gtk::Editable& field, std::string_view text) {
  int position = field.get_position();
  // The length is in bytes, while position counts characters and is moved past the inserted text
  // by the call.
  field.insert_text(Glib::ustring(std::string(text)), static_cast<int>(text.size()), position);
  field.set_position(position);
  settle();
}

void Person::pasteWithKeys(std::string_view text) {
  const auto clipboard = Gdk::Display::get_default()->get_clipboard();
  clipboard->set_text(Glib::ustring(std::string(text)));
  press("v", true);
  // The text belongs to the application it was copied from, not to the window it was pasted
  // into: once pasted, this process lets it go, so its memory holds only what the window kept.
  clipboard->unset_content();
}

void Person::press(std::string_view keyName, bool control, bool shift) {
  support::strokeKey(keyName, control, shift);
  roundTrip();
}

void Person::resize(Gtk::Window& window, int width, int height) {
  support::resize(window, width, height);
  roundTrip();
}

}  // namespace velmora::testing
