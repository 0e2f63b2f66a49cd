#pragma once

#include <string>
#include <vector>

namespace Kavento {

/// Runs a program from the search path to its end, and answers what it printed. Throws, with that, when it fails.
std::string RunProgram(std::vector<std::string> command);

}  // namespace Kavento
