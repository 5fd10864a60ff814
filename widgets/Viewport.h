#pragma once

#include <gtkmm/adjustment.h>
#include <gtkmm/scrollable.h>
#include <gtkmm/widget.h>

#include "widgets/compat/AccessibleRole.h"

namespace velmora {

// What a viewport's class has besides its role: the style name of GTK's own.
struct ViewportClass {
  static void setUp(GtkWidgetClass* widgetClass);
};

// The scrolled child of a vertical scroll view, in place of GTK's viewport: it holds the content,
// moves it as the scroll moves, and sets the scroll's range from the content's height, as GTK's
// does. A lazy list inside the content reads from it what is in view, and scrolls through it.
//
// Unlike GTK's, it does not scroll to the widget that takes the keyboard focus: the widgets that
// take the focus inside a screen are a lazy list's cells, and the list scrolls to them itself,
// knowing where each row lies before it is laid out. GTK's viewport scrolls to where the cell was
// when it last showed another item.
class Viewport : public compat::AccessibleRole<ViewportClass>,
                 public Gtk::Scrollable,
                 public Gtk::Widget {
 public:
  Viewport();
  ~Viewport() override;

  void setChild(Gtk::Widget& child);

  // Where `descendant`'s top edge lies in the content, as last laid out.
  double offsetOf(Gtk::Widget& descendant);
  // How far down the content the view starts, and how tall the view is.
  double scroll() const;
  double pageHeight() const;
  // Moves the scroll by `change`, as far as the content reaches. The content is measured again
  // first: rows a list has just measured may have made it taller than when last laid out.
  void scrollBy(double change);
  // How tall the content is, measured now.
  double contentHeight() const;

  // The scroll has moved, by a person or by a call.
  sigc::signal<void()>& signalScrolled() { return scrolled_; }

 protected:
  Gtk::SizeRequestMode get_request_mode_vfunc() const override;
  void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                     int& minimumBaseline, int& naturalBaseline) const override;
  void size_allocate_vfunc(int width, int height, int baseline) override;

 private:
  // The adjustments are the scroll view's, handed over through the scrollable's properties.
  void follow(Glib::RefPtr<Gtk::Adjustment> adjustment, sigc::connection& changed);
  // How far the content, the first child, reaches along `orientation`, given `offered` and the
  // other extent.
  int contentExtent(Gtk::Orientation orientation, int otherExtent, int offered) const;
  void release();

  // The scroll the content was last placed at.
  int placedAt_ = 0;
  sigc::connection horizontalChanged_;
  sigc::connection verticalChanged_;
  sigc::signal<void()> scrolled_;
};

}  // namespace velmora
