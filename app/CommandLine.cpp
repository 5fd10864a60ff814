#include "app/CommandLine.h"

#include <giomm/application.h>
#include <giomm/init.h>
#include <glib/gi18n.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace velmora {
namespace {

constexpr const char* versionOption = "version";
// GOption's name for the arguments left over once the options are read.
constexpr const char* otherArguments = G_OPTION_REMAINING;

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv) {
  // gtkmm's Gtk::Application opens the display as it is made, so these answers come from a
  // plain GApplication: it parses the same options, --help included, and needs no display. It
  // never registers on the session bus, since every path out of its option handler ends the run.
  Gio::init();
  auto parser = Gio::Application::create();
  parser->add_main_option_entry(Gio::Application::OptionType::BOOL, versionOption, '\0',
                                _("Show the version and quit"));
  // Taken here so that an argument that is no option is refused in words, before GApplication
  // would offer it to an open handler the app does not have.
  parser->add_main_option_entry(Gio::Application::OptionType::STRING_VECTOR, otherArguments);
  bool launch = false;
  parser->signal_handle_local_options().connect(
      [&launch](const Glib::RefPtr<Glib::VariantDict>& options) {
        std::vector<Glib::ustring> others;
        if (options->lookup_value(otherArguments, others) && !others.empty()) {
          const Glib::ustring refusal =
              // Translators: %1 is the program's name, %2 the argument it was given.
              _("%1: unexpected argument “%2”; the app takes no files");
          const auto message = Glib::ustring::compose(refusal, g_get_prgname(), others.front());
          std::fprintf(stderr, "%s\n", message.c_str());
          return EXIT_FAILURE;
        }
        if (options->contains(versionOption)) {
          std::printf("Velmora %s\n", VELMORA_VERSION);
        } else {
          launch = true;
        }
        return EXIT_SUCCESS;
      },
      false);
  // --help prints and exits inside run(); an unknown option makes run() report it and fail.
  const int status = parser->run(argc, argv);
  if (launch) return std::nullopt;
  return status;
}

}  // namespace velmora
