/*
 * Sets the parent on each child and unparents it in release, which empties the list so that the
 * destructor's call after the destroy signal finds nothing left.
 */
#include "widgets/ChildWidgets.h"

#include <utility>

namespace velmora {

ChildWidgets::ChildWidgets(Gtk::Widget& parent, std::vector<Gtk::Widget*> children)
    : children_(std::move(children)) {
  for (Gtk::Widget* child : children_) child->set_parent(parent);
  parent.signal_destroy().connect(sigc::mem_fun(*this, &ChildWidgets::release));
}

ChildWidgets::~ChildWidgets() {
  release();
}

void ChildWidgets::release() {
  for (Gtk::Widget* child : children_) child->unparent();
  children_.clear();
}

}  // namespace velmora
