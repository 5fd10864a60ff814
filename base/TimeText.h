#pragma once

#include <chrono>
#include <string>

namespace velmora {

// An instant as the user's locale writes a short date and time, such as "1/2/27, 5:47 PM", in
// the local time zone.
std::string shortDateTime(std::chrono::system_clock::time_point time);

}  // namespace velmora
