#include "widgets/EqualShareRow.h"

#include <algorithm>

namespace velmora {
namespace {

// A row of tiles is a group to assistive technologies, as the box it stands in for is.
void classInit(void* widgetClass, void*) {
  gtk_widget_class_set_accessible_role(GTK_WIDGET_CLASS(widgetClass), GTK_ACCESSIBLE_ROLE_GROUP);
}

int leastWidth(const Gtk::Widget& child) {
  int minimum = 0, natural = 0, ignored = 0;
  child.measure(Gtk::Orientation::HORIZONTAL, -1, minimum, natural, ignored, ignored);
  return minimum;
}

}  // namespace

EqualShareRow::EqualShareRow(int spacing, std::initializer_list<Gtk::Widget*> children)
    : Glib::ObjectBase("VelmoraEqualShareRow"),
      Glib::ExtraClassInit(classInit),
      spacing_(spacing),
      children_(*this, children) {}

Gtk::SizeRequestMode EqualShareRow::get_request_mode_vfunc() const {
  return Gtk::SizeRequestMode::HEIGHT_FOR_WIDTH;
}

std::vector<int> EqualShareRow::shares(int width) const {
  const auto count = static_cast<int>(children_.size());
  std::vector<int> least(children_.size());
  std::transform(children_.begin(), children_.end(), least.begin(),
                 [](const Gtk::Widget* child) { return leastWidth(*child); });
  const int room = width - spacing_ * std::max(0, count - 1);
  // Children held at their least width; each one held shrinks the share of the rest, which may
  // hold more.
  std::vector<bool> held(children_.size(), false);
  int free = count, share = 0, remainder = 0;
  for (bool changed = true; changed && free > 0;) {
    changed = false;
    int left = room;
    for (std::size_t i = 0; i < least.size(); ++i) {
      if (held[i]) left -= least[i];
    }
    share = std::max(0, left) / free;
    remainder = std::max(0, left) % free;
    for (std::size_t i = 0; i < least.size(); ++i) {
      if (!held[i] && least[i] > share) {
        held[i] = true;
        --free;
        changed = true;
      }
    }
  }
  std::vector<int> widths(children_.size());
  for (std::size_t i = 0; i < least.size(); ++i) {
    // The pixels an even split leaves over go one each to the first children that share.
    widths[i] = held[i] ? least[i] : share + (remainder-- > 0 ? 1 : 0);
  }
  return widths;
}

void EqualShareRow::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum,
                                  int& natural, int& minimumBaseline, int& naturalBaseline) const {
  minimumBaseline = naturalBaseline = -1;
  minimum = natural = 0;
  if (children_.empty()) return;
  const int gaps = spacing_ * static_cast<int>(children_.size() - 1);
  if (orientation == Gtk::Orientation::HORIZONTAL) {
    // Equals: at its natural width every child is as wide as the widest child would be.
    int widest = 0;
    for (const Gtk::Widget* child : children_) {
      int childMinimum = 0, childNatural = 0, ignored = 0;
      child->measure(orientation, -1, childMinimum, childNatural, ignored, ignored);
      minimum += childMinimum;
      widest = std::max(widest, childNatural);
    }
    minimum += gaps;
    natural = std::max(minimum, widest * static_cast<int>(children_.size()) + gaps);
    return;
  }
  const std::vector<int> widths =
      forSize < 0 ? std::vector<int>(children_.size(), -1) : shares(forSize);
  for (std::size_t i = 0; i < children_.size(); ++i) {
    int childMinimum = 0, childNatural = 0, ignored = 0;
    children_[i]->measure(orientation, widths[i], childMinimum, childNatural, ignored, ignored);
    minimum = std::max(minimum, childMinimum);
    natural = std::max(natural, childNatural);
  }
}

void EqualShareRow::size_allocate_vfunc(int width, int height, int) {
  const std::vector<int> widths = shares(width);
  const bool rightToLeft = get_direction() == Gtk::TextDirection::RTL;
  int x = 0;
  for (std::size_t i = 0; i < children_.size(); ++i) {
    const int left = rightToLeft ? width - x - widths[i] : x;
    // Each child in the middle of the row at its height for its share. Aligned by GTK instead,
    // a child would first be asked its width for the row's height, which makes GTK 4.8 search
    // for the width at which every wrapping text inside it fits that height.
    int minimum = 0, natural = 0, ignored = 0;
    children_[i]->measure(Gtk::Orientation::VERTICAL, widths[i], minimum, natural, ignored,
                          ignored);
    const int childHeight = std::min(height, std::max(minimum, natural));
    children_[i]->size_allocate(
        Gtk::Allocation(left, (height - childHeight) / 2, widths[i], childHeight), -1);
    x += widths[i] + spacing_;
  }
}

}  // namespace velmora
