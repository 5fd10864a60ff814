#include "widgets/Viewport.h"

#include <algorithm>

namespace velmora {
namespace {

// GTK's viewport steps by a tenth of the view and pages by nine tenths.
constexpr double stepFraction = 0.1;
constexpr double pageFraction = 0.9;

// Sets an adjustment's range to `content` and its page to `page`, the value kept where it fits.
void configure(Gtk::Adjustment& adjustment, double value, int page, int content) {
  adjustment.configure(value, 0, content, page * stepFraction, page * pageFraction, page);
}

}  // namespace

void ViewportClass::setUp(GtkWidgetClass* widgetClass) {
  // The stylesheet and the theme style a scroll view's content by this name.
  gtk_widget_class_set_css_name(widgetClass, "viewport");
}

Viewport::Viewport()
    : Glib::ObjectBase("VelmoraViewport"), AccessibleRole(GTK_ACCESSIBLE_ROLE_GROUP) {
  set_overflow(Gtk::Overflow::HIDDEN);
  property_hadjustment().signal_changed().connect(
      [this] { follow(get_hadjustment(), horizontalChanged_); });
  property_vadjustment().signal_changed().connect(
      [this] { follow(get_vadjustment(), verticalChanged_); });
  // A managed viewport is destroyed after its GTK object is disposed: let go of the child then.
  signal_destroy().connect(sigc::mem_fun(*this, &Viewport::release));
}

Viewport::~Viewport() {
  release();
}

void Viewport::release() {
  horizontalChanged_.disconnect();
  verticalChanged_.disconnect();
  // Once GTK has let go of the viewport, nothing is left to let go of.
  if (!Gtk::Widget::gobj()) return;
  if (Gtk::Widget* child = get_first_child()) child->unparent();
}

void Viewport::setChild(Gtk::Widget& child) {
  if (Gtk::Widget* before = get_first_child()) before->unparent();
  child.set_parent(*this);
}

void Viewport::follow(Glib::RefPtr<Gtk::Adjustment> adjustment, sigc::connection& changed) {
  changed.disconnect();
  if (!adjustment) return;
  const bool vertical = adjustment == get_vadjustment();
  changed = adjustment->signal_value_changed().connect([this, vertical] {
    if (vertical) scrolled_.emit();
    queue_allocate();
  });
  queue_allocate();
}

double Viewport::offsetOf(Gtk::Widget& descendant) {
  // From the viewport's own origin, which the content's padding does not move, less where it
  // placed the content.
  graphene_point_t origin, inView;
  graphene_point_init(&origin, 0, 0);
  if (!gtk_widget_compute_point(descendant.gobj(), Gtk::Widget::gobj(), &origin, &inView)) return 0;
  return static_cast<double>(inView.y) + placedAt_;
}

double Viewport::scroll() const {
  const auto adjustment = get_vadjustment();
  return adjustment ? adjustment->get_value() : 0;
}

double Viewport::pageHeight() const {
  const auto adjustment = get_vadjustment();
  return adjustment ? adjustment->get_page_size() : 0;
}

void Viewport::scrollBy(double change) {
  const auto adjustment = get_vadjustment();
  const Gtk::Widget* child = get_first_child();
  if (!adjustment || !child || change == 0) return;
  const auto page = static_cast<int>(adjustment->get_page_size());
  const int content = contentExtent(Gtk::Orientation::VERTICAL, child->get_width(), page);
  configure(*adjustment, adjustment->get_value() + change, page, content);
}

double Viewport::contentHeight() const {
  const auto adjustment = get_vadjustment();
  const Gtk::Widget* child = get_first_child();
  if (!adjustment || !child) return 0;
  return contentExtent(Gtk::Orientation::VERTICAL, child->get_width(),
                       static_cast<int>(adjustment->get_page_size()));
}

int Viewport::contentExtent(Gtk::Orientation orientation, int otherExtent, int offered) const {
  int minimum = 0, natural = 0, ignored = 0;
  get_first_child()->measure(orientation, otherExtent, minimum, natural, ignored, ignored);
  const auto policy = orientation == Gtk::Orientation::VERTICAL
                          ? property_vscroll_policy().get_value()
                          : property_hscroll_policy().get_value();
  return std::max(offered, policy == Gtk::Scrollable::Policy::NATURAL ? natural : minimum);
}

Gtk::SizeRequestMode Viewport::get_request_mode_vfunc() const {
  const Gtk::Widget* child = get_first_child();
  return child ? child->get_request_mode() : Gtk::SizeRequestMode::CONSTANT_SIZE;
}

void Viewport::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                             int& minimumBaseline, int& naturalBaseline) const {
  minimum = natural = 0;
  minimumBaseline = naturalBaseline = -1;
  const Gtk::Widget* child = get_first_child();
  if (child && child->get_visible()) {
    child->measure(orientation, forSize, minimum, natural, minimumBaseline, naturalBaseline);
  }
}

void Viewport::size_allocate_vfunc(int width, int height, int) {
  int contentWidth = width;
  int contentHeight = height;
  Gtk::Widget* child = get_first_child();
  const bool shown = child && child->get_visible();
  if (shown) {
    // As GTK's viewport: the extent the child's height or width depends on comes first.
    if (child->get_request_mode() == Gtk::SizeRequestMode::WIDTH_FOR_HEIGHT) {
      contentHeight = contentExtent(Gtk::Orientation::VERTICAL, -1, height);
      contentWidth = contentExtent(Gtk::Orientation::HORIZONTAL, contentHeight, width);
    } else {
      contentWidth = contentExtent(Gtk::Orientation::HORIZONTAL, -1, width);
      contentHeight = contentExtent(Gtk::Orientation::VERTICAL, contentWidth, height);
    }
  }
  const auto horizontal = get_hadjustment();
  const auto vertical = get_vadjustment();
  if (horizontal) configure(*horizontal, horizontal->get_value(), width, contentWidth);
  if (vertical) configure(*vertical, vertical->get_value(), height, contentHeight);
  if (!shown) return;
  const auto x = horizontal ? static_cast<int>(-horizontal->get_value()) : 0;
  const auto y = vertical ? static_cast<int>(-vertical->get_value()) : 0;
  placedAt_ = -y;
  child->size_allocate(Gtk::Allocation(x, y, contentWidth, contentHeight), -1);
}

}  // namespace velmora
