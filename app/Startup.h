#pragma once

// What every program that shows Velmora's window does around GTK's start: the app itself, the
// snapshot tool, the tests and the benchmarks, so that each of them shows the window a user sees.
namespace velmora::startup {

// Before GTK starts: the locale the environment names, and the catalogue of the app's own texts.
void prepareTexts();

// Once GTK has started: the direction the window reads in, and the theme.
void prepareLook();

// Both, around GTK's own start, for a program without a Gtk::Application. False when there is no
// display to open.
bool startToolkit();

}  // namespace velmora::startup
