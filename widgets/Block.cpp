/*
 * Gives a block its accessible name and description through relations to the labels inside it.
 * nameAfter stores the title and then calls describeByTexts, which gathers the other labels and
 * leaves that title out. Before a title is set, every label counts as description.
 */
#include "widgets/Block.h"

#include <vector>

namespace velmora {
namespace {

// Goes depth first in sibling order, which gives the reading order. It does not look inside a
// label.
void collectTexts(Gtk::Widget& widget, const Gtk::Label* skipped, std::vector<GtkWidget*>& texts) {
  for (Gtk::Widget* child = widget.get_first_child(); child; child = child->get_next_sibling()) {
    if (auto* label = dynamic_cast<Gtk::Label*>(child)) {
      if (label != skipped) texts.push_back(child->gobj());
    } else {
      collectTexts(*child, skipped, texts);
    }
  }
}

}  // namespace

Block::Block(Gtk::Orientation orientation, int spacing)
    : Glib::ObjectBase("VelmoraBlock"), ItemBox(Role::group, orientation, spacing) {}

void Block::nameAfter(Gtk::Label& title) {
  title_ = &title;
  gtk_accessible_update_relation(GTK_ACCESSIBLE(gobj()), GTK_ACCESSIBLE_RELATION_LABELLED_BY,
                                 title.gobj(), nullptr, -1);
  describeByTexts();
}

void Block::describeByTexts() {
  // The relation names the labels rather than copying their texts, so a value that changes is
  // read as it is now.
  std::vector<GtkWidget*> texts;
  collectTexts(*this, title_, texts);
  GList* list = nullptr;
  // Prepending from the last text to the first keeps the reading order without walking to the
  // list's tail each time.
  for (auto it = texts.rbegin(); it != texts.rend(); ++it) list = g_list_prepend(list, *it);
  GValue value = G_VALUE_INIT;
  gtk_accessible_relation_init_value(GTK_ACCESSIBLE_RELATION_DESCRIBED_BY, &value);
  g_value_set_pointer(&value, list);
  GtkAccessibleRelation relation = GTK_ACCESSIBLE_RELATION_DESCRIBED_BY;
  gtk_accessible_update_relation_value(GTK_ACCESSIBLE(gobj()), 1, &relation, &value);
  g_value_unset(&value);
}

}  // namespace velmora
