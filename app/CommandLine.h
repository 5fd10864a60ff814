#pragma once

#include <optional>

namespace velmora {

// Answers the command lines that open no window: --help and its kin, --version, and any option
// the app does not know. Returns the exit status when the command line is answered, and nothing
// when the app should go on to open its window.
std::optional<int> answerCommandLine(int argc, char** argv);

}  // namespace velmora
