#include "widgets/OneLineEntry.h"

#include <algorithm>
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

// How many more characters the field takes, or -1 if it takes any number.
int room(GtkEditable* text) {
  GtkEntryBuffer* buffer = gtk_text_get_buffer(GTK_TEXT(text));
  const int most = gtk_entry_buffer_get_max_length(buffer);
  if (most == 0) return -1;
  return std::max(0, most - static_cast<int>(gtk_entry_buffer_get_length(buffer)));
}

// The bytes of a well-formed UTF-8 text's first `characters` characters; all of it if -1.
std::size_t firstCharacters(std::string_view text, int characters) {
  const char* at = text.data();
  const char* end = at + text.size();
  for (int i = 0; i != characters && at < end; ++i) at = g_utf8_next_char(at);
  return static_cast<std::size_t>(std::min(at, end) - text.data());
}

void insertOnOneLine(GtkEditable* text, const char* added, int length, int* position,
                     Insertion* insertion) {
  if (insertion->cleaned) return;
  const std::string_view inserted(added, length < 0 ? std::strlen(added) : std::size_t(length));
  std::string kept = oneLine(inserted);
  const std::size_t fits = firstCharacters(kept, room(text));
  const bool cut = fits < kept.size();
  kept.resize(fits);
  if (kept == inserted) return;
  // Stopped here, the insertion is made again with the text the field keeps. GTK would cut an
  // insertion past the maximum length itself, but GTK 4.8's undo history keeps the whole of
  // it: 4 MiB for every 4 MiB paste, for as long as the field lives.
  g_signal_stop_emission_by_name(text, "insert-text");
  // GTK sounds the error bell for an insertion it cuts; so does this cut.
  if (cut) gtk_widget_error_bell(GTK_WIDGET(text));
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
