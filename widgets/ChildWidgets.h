#pragma once

#include <gtkmm/widget.h>
#include <sigc++/trackable.h>

#include <cstddef>
#include <vector>

namespace velmora {

// The children of a widget that lays them out itself, held in order. They are given their parent
// as it is made, and let go of once: as its GTK object is disposed, which for a managed widget
// comes before its C++ object is destroyed, or else as the parent is destroyed.
class ChildWidgets : public sigc::trackable {
 public:
  ChildWidgets(Gtk::Widget& parent, std::vector<Gtk::Widget*> children);
  ~ChildWidgets();
  ChildWidgets(const ChildWidgets&) = delete;
  ChildWidgets& operator=(const ChildWidgets&) = delete;

  std::size_t size() const { return children_.size(); }
  bool empty() const { return children_.empty(); }
  Gtk::Widget* operator[](std::size_t index) const { return children_[index]; }
  std::vector<Gtk::Widget*>::const_iterator begin() const { return children_.begin(); }
  std::vector<Gtk::Widget*>::const_iterator end() const { return children_.end(); }

 private:
  void release();

  std::vector<Gtk::Widget*> children_;
};

}  // namespace velmora
