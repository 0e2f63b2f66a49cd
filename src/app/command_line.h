#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace Kavento::Faceton {

struct CommandLine {
  std::optional<IVec2> WindowSize;
  /// In place of those of services.json.
  std::vector<std::string> Servers;
  /// A PEM file of certificate authorities to trust beside the system's.
  std::string TrustedAuthorities;
  std::string CloudFolder;
  std::string LaunchLink;
};

/// The exit code instead, when all there is to do has been printed: the help, the version or a mistake.
std::variant<CommandLine, int> ParseCommandLine(int argc, const char* const* argv);

}  // namespace Kavento::Faceton
