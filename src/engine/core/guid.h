#pragma once

#include <string>

namespace Kavento {

/// A random GUID in its usual form of 36 lower-case characters. Main thread only.
std::string NewGuid();

}  // namespace Kavento
