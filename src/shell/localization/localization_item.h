#pragma once

#include <string>
#include <vector>

namespace Kavento::Faceton {

/// How a group of locales is laid out. The item without keys serves every locale that no other names.
struct LocalizationItem {
  std::vector<std::string> Keys;
  /// Written right to left, so layouts are mirrored.
  bool InverseAnchor = false;
};

/// A placeholder in texts with links, and what it stands for on this platform.
struct LinkModel {
  std::string Text;
  std::string Android;
};

}  // namespace Kavento::Faceton
