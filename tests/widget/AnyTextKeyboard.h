#pragma once

#include <string_view>

#include "tests/widget/Person.h"

namespace velmora::testing {

// Types any text through the keyboard, as a person with the right keyboard layout would: plain
// ASCII on its own keys, and each other character (İ, ı, ß, ẞ) on a spare key bound to it for
// its stroke, the way xdotool types, so the field gets key presses rather than a paste. UTF-8.
void typeAnyText(Person& person, std::string_view text);

}  // namespace velmora::testing
