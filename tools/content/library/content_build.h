#pragma once

#include <chrono>
#include <filesystem>
#include <ostream>
#include <vector>

namespace Kavento::Faceton {

struct BuildOptions {
  std::filesystem::path Source;
  std::filesystem::path Out;
  /// Out/content-cache when empty.
  std::filesystem::path Cache;
  std::chrono::sys_days Today;
  /// The addresses under which the server's tree is to be served.
  std::vector<std::string> Servers;
  /// Records the pictures' checksums in the source folder instead of checking them.
  bool AcceptGeometry = false;
};

/// Brings Out/assets and Out/server up to date. At a fault in the sources it throws before it touches either.
void BuildContent(const BuildOptions& options, std::ostream& progress);

}  // namespace Kavento::Faceton
