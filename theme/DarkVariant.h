#pragma once

#include <gdkmm/display.h>
#include <gtkmm/settings.h>

namespace velmora::theme {

// Makes the dark appearance the default of every display's GTK settings made from now on, so
// that GTK loads its theme's dark variant when it first loads the theme. Asked for once the
// settings exist, as install() does, the light variant is loaded first and then replaced. Call it
// before GTK starts; afterwards it changes nothing that is already made.
void preferDarkFromTheStart();

// Whether `settings` ask for the dark appearance, and asking for it: the colour scheme from GTK
// 4.20, the dark-theme preference before.
bool prefersDark(const Glib::RefPtr<Gtk::Settings>& settings);
void preferDark(const Glib::RefPtr<Gtk::Settings>& settings);

// Keeps GTK's own widgets dark, the shortcuts window and context menus among them, under a theme
// that has no dark variant or is asked for in its light one (GTK_THEME=HighContrast,
// Adwaita:light): GTK's own dark stylesheet then goes just above the theme, under the app's.
// Checked each time it is called, as the theme is installed.
void keepGtkWidgetsDark(const Glib::RefPtr<Gdk::Display>& display);

// Whether the theme in force draws GTK's own widgets light, so that the dark stylesheet is kept
// above it.
bool themeDrawsLight();

}  // namespace velmora::theme
