#include "app/RunningInstance.h"

#include <giomm/dbusconnection.h>
#include <giomm/error.h>
#include <giomm/init.h>

#include <string>

namespace velmora {
namespace {

constexpr const char* busName = "org.freedesktop.DBus";
constexpr const char* busPath = "/org/freedesktop/DBus";

// Where GApplication puts its actions: the id with its dots as slashes and its dashes as
// underscores, under the root.
Glib::ustring objectPath(const Glib::ustring& appId) {
  std::string path = "/" + appId.raw();
  for (char& c : path) {
    if (c == '.') c = '/';
    if (c == '-') c = '_';
  }
  return path;
}

}  // namespace

bool runningInstanceIsStuck(const Glib::ustring& appId, std::chrono::milliseconds patience) {
  Gio::init();
  try {
    // The application registers on this same shared connection afterwards.
    const auto bus = Gio::DBus::Connection::get_sync(Gio::DBus::BusType::SESSION);
    // The bus itself answers this, whatever state the name's owner is in.
    const auto owner = bus->call_sync(
        busPath, busName, "NameHasOwner",
        Glib::VariantContainerBase::create_tuple(Glib::Variant<Glib::ustring>::create(appId)),
        busName);
    Glib::Variant<bool> owned;
    owner.get_child(owned, 0);
    if (!owned.get()) return false;
    // The first question a second launch asks the running instance, which only its main loop
    // answers: a stopped process and a hung loop fail it alike.
    bus->call_sync(objectPath(appId), "org.gtk.Actions", "DescribeAll", {}, appId,
                   static_cast<int>(patience.count()), Gio::DBus::CallFlags::NO_AUTO_START);
    return false;
  } catch (const Gio::Error& error) {
    return error.code() == Gio::Error::TIMED_OUT;
  } catch (const Glib::Error&) {
    // No session bus, or an owner that is no instance of this app: GApplication meets it as
    // it would have and says so.
    return false;
  }
}

}  // namespace velmora
