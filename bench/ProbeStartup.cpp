/*
 * Measures floors and start-up costs by running a window and printing figures on standard output.
 * Both start-up probes hook the application before running it: a window being added leads to its
 * realize signal, then to its frame clock, whose first after-paint prints the time and memory and
 * asks the application to quit. The typing probe runs no application; it feeds input to its own
 * window and reports after each step. The state shared by the start-up callbacks lives on the
 * probe's stack, so it must last until run() returns.
 */
#include "bench/ProbeStartup.h"

#include <glibmm/main.h>
#include <gtkmm/application.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/init.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include "app/Startup.h"
#include "app/VelmoraApp.h"
#include "bench/ProbeReport.h"
#include "bench/ProcessMemory.h"
#include "support/FrameWatch.h"
#include "support/RoundTrips.h"
#include "support/Settle.h"
#include "support/XInput.h"
#include "theme/ThemeMetrics.h"

namespace velmora::bench {
namespace {

constexpr int restMilliseconds = 60;

struct FirstFrame {
  Glib::RefPtr<Gtk::Application> app;
  gulong handler = 0;
};

// Runs once: it disconnects itself by the stored handler id. The time is reported before the
// memory is read, so that reading cannot add to it.
void painted(GdkFrameClock* clock, FirstFrame* first) {
  reportValue("first-frame-us", g_get_monotonic_time());
  g_signal_handler_disconnect(clock, first->handler);
  reportValue("pss-kib", proportionalSetKiB());
  // Quitting waits for an idle turn, outside the clock's signal emission; the lambda keeps its own
  // reference to the application until then.
  Glib::signal_idle().connect_once([app = first->app] { app->quit(); });
}

// Reports the first frame of the first window the application opens.
void watchFirstWindow(const Glib::RefPtr<Gtk::Application>& app, FirstFrame& first) {
  first.app = app;
  app->signal_window_added().connect([&first](Gtk::Window* window) {
    // A GTK widget has no frame clock until it is realized, so the clock cannot be fetched when
    // the window is added.
    window->signal_realize().connect([window, &first] {
      GdkFrameClock* clock = gtk_widget_get_frame_clock(GTK_WIDGET(window->gobj()));
      first.handler = g_signal_connect(clock, "after-paint", G_CALLBACK(painted), &first);
    });
  });
}

}  // namespace

int probeVelmoraStartup() {
  startup::prepareTexts();
  auto app = VelmoraApp::create();
  FirstFrame first;
  watchFirstWindow(app, first);
  return app->run();
}

int probeBareStartup() {
  auto app = Gtk::Application::create("app.velmora.BareWindowProbe");
  FirstFrame first;
  watchFirstWindow(app, first);
  app->signal_activate().connect([&app] {
    auto* window = new Gtk::Window;
    // Velmora's size, so both paint the same area.
    window->set_default_size(theme::window.minimumWidth, theme::window.minimumHeight);
    window->set_child(*Gtk::make_managed<Gtk::Label>("Velmora"));
    app->add_window(*window);
    window->signal_hide().connect([window] { delete window; }, true);
    window->present();
  });
  return app->run();
}

int probeBareTyping(int rounds) {
  gtk_init();
  // Without a Gtk::Application to do it, gtkmm's own type wrappers must be set up after GTK
  // itself.
  Gtk::init_gtkmm_internals();
  auto* window = new Gtk::Window;
  window->set_default_size(theme::window.minimumWidth, theme::window.minimumHeight);
  auto& column = *Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL);
  auto& field = *Gtk::make_managed<Gtk::Entry>();
  auto& label = *Gtk::make_managed<Gtk::Label>("Velmora");
  // A click that changes what the window shows: a text of another width, which GTK lays out
  // anew, as a section change does.
  auto& button = *Gtk::make_managed<Gtk::Button>("Applications");
  button.signal_clicked().connect([&label] {
    label.set_text(label.get_text() == "Velmora" ? "Velmora / Applications" : "Velmora");
  });
  column.append(field);
  column.append(label);
  column.append(button);
  window->set_child(column);
  window->present();
  support::pause(restMilliseconds);
  {
    support::FrameWatch watch(*window);
    support::RoundTrips roundTrips(*window);
    support::pointTo(field);
    support::pressButton();
    support::releaseButton();
    support::pause(restMilliseconds);
    for (int round = 0; round < rounds; ++round) {
      // Every key changes the text, which the wait below relies on: empty, v, ve, vel, ve, v,
      // empty. Each round therefore starts from an empty field.
      for (const char* key : {"v", "e", "l", "BackSpace", "BackSpace", "BackSpace"}) {
        const Glib::ustring before = field.get_text();
        const long long tripsBefore = roundTrips.count();
        const std::int64_t start = g_get_monotonic_time();
        support::strokeKey(key);
        // A key without a matching frame gives no latency sample, though its round trips are still
        // reported.
        if (const auto painted =
                watch.nextFrameWhere([&] { return field.get_text().raw() != before.raw(); })) {
          reportSample("keystroke/bare", static_cast<double>(*painted - start) / 1000.0);
        }
        support::pause(restMilliseconds);
        reportSample("round-trips/keystroke/bare",
                     static_cast<double>(roundTrips.count() - tripsBefore));
      }
    }
    support::pointTo(button);
    // The first click to each text lays out what GTK sets up once; the later ones are the cost.
    constexpr int unmeasuredClicks = 2;
    for (int round = 0; round < unmeasuredClicks + rounds; ++round) {
      const Glib::ustring before = label.get_text();
      support::pressButton();
      support::pause(restMilliseconds);
      // Counted after the press has settled, so the sample holds only what the release causes,
      // which is when the button emits clicked.
      const long long tripsBefore = roundTrips.count();
      support::releaseButton();
      watch.nextFrameWhere([&] { return label.get_text().raw() != before.raw(); });
      support::pause(restMilliseconds);
      // With 12 rounds there are 14 clicks; the first two, one to each text, are dropped.
      if (round < unmeasuredClicks) continue;
      reportSample("round-trips/click/bare", static_cast<double>(roundTrips.count() - tripsBefore));
    }
  }
  // The watch and the round-trip counter, both built on this window, went out of scope above,
  // before it is deleted.
  delete window;
  return 0;
}

}  // namespace velmora::bench
