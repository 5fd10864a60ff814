#pragma once

#include <glibmm/ustring.h>

#include <chrono>

namespace velmora {

// Whether an instance of the application `appId` holds its name on the session bus but does not
// answer within `patience`, as when it is stopped or hung. A second launch would wait on it
// for D-Bus's default 25 seconds, then give up and open nothing. False when no instance runs,
// when the instance answers, and when there is no session bus to ask.
bool runningInstanceIsStuck(const Glib::ustring& appId, std::chrono::milliseconds patience);

}  // namespace velmora
