#pragma once

#include <gtkmm/label.h>
#include <pangomm/fontdescription.h>

#include <functional>
#include <string>

namespace velmora {

// A label's text's size on one line, measured again only when the text or the label's font has
// changed: GTK asks for several sizes of each label in a frame.
class LineSize {
 public:
  struct Size {
    int width = 0;
    int height = 0;
  };

  // The size `measure` gives for `label`'s text as it reads now, or the one it gave before.
  Size of(const Gtk::Label& label, const std::function<Size()>& measure);

 private:
  std::string text_;
  Pango::FontDescription font_;
  Size size_;
};

}  // namespace velmora
