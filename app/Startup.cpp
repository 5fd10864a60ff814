#include "app/Startup.h"

#include <glib/gi18n.h>
#include <gtk/gtk.h>
#include <gtkmm/init.h>
#include <gtkmm/widget.h>

#include <clocale>

#include "theme/Theme.h"

namespace velmora::startup {
namespace {

// Whether the app's own texts show translated under the current locale. A catalogue's header is
// the translation of the empty text, so it is empty only where no catalogue was found.
bool textsTranslated() {
  return *dgettext(GETTEXT_PACKAGE, "") != '\0';
}

}  // namespace

void prepareTexts() {
  // Before any text is looked up: GLib decides on its first lookup whether GTK's own texts are
  // translated, from this locale and the app's domain.
  std::setlocale(LC_ALL, "");
  // Translations are looked up where the app is installed; with no catalogue there, every text
  // shows as written.
  bindtextdomain(GETTEXT_PACKAGE, VELMORA_LOCALEDIR);
  bind_textdomain_codeset(GETTEXT_PACKAGE, "UTF-8");
  textdomain(GETTEXT_PACKAGE);
}

void prepareLook() {
  // GTK reads its direction from its own catalogue (its translation of "default:LTR"), so under
  // an Arabic locale it would mirror a window of English texts. The texts decide instead: the
  // window reads left to right while they show as written, as GNOME apps without a translation
  // do, and follows the locale once a catalogue of them is installed.
  Gtk::Widget::set_default_direction(
      textsTranslated() ? static_cast<Gtk::TextDirection>(gtk_get_locale_direction())
                        : Gtk::TextDirection::LTR);
  theme::install();
}

bool startToolkit() {
  prepareTexts();
  if (!gtk_init_check()) return false;
  Gtk::init_gtkmm_internals();
  prepareLook();
  return true;
}

}  // namespace velmora::startup
