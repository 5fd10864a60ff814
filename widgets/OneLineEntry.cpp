#include "widgets/OneLineEntry.h"

#include <cstring>
#include <string>
#include <string_view>

#include "base/OneLineText.h"

namespace velmora {
namespace {

// Set while the cleaned text goes in, so that its own insertion passes through untouched.
struct Insertion {
  bool cleaned = false;
};

void insertOnOneLine(GtkEditable* text, const char* added, int length, int* position,
                     Insertion* insertion) {
  if (insertion->cleaned) return;
  const std::string_view inserted(added, length < 0 ? std::strlen(added) : std::size_t(length));
  const std::string kept = oneLine(inserted);
  if (kept == inserted) return;
  // Stopped here, the insertion is made again with the text the field keeps.
  g_signal_stop_emission_by_name(text, "insert-text");
  if (kept.empty()) return;
  insertion->cleaned = true;
  gtk_editable_insert_text(text, kept.data(), static_cast<int>(kept.size()), position);
  insertion->cleaned = false;
}

}  // namespace

void keepOnOneLine(Gtk::Entry& entry, int characters) {
  entry.set_max_length(characters);
  // The entry edits through the text widget inside it: a paste or a drop lands there without
  // passing through the entry, so the text widget's insertions are the ones to clean.
  GtkEditable* text = gtk_editable_get_delegate(GTK_EDITABLE(entry.gobj()));
  g_signal_connect_data(
      text, "insert-text", G_CALLBACK(insertOnOneLine), new Insertion,
      [](gpointer insertion, GClosure*) { delete static_cast<Insertion*>(insertion); },
      G_CONNECT_DEFAULT);
}

}  // namespace velmora
