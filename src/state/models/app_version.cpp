/*
 * Turns dotted text into a list of numbers that AppVersion compares from left to right, and does
 * the same for the running application's own version.
 */
#include "state/models/app_version.h"

#include "engine/core/application.h"
#include "engine/core/string_utils.h"

namespace Kavento::Faceton {

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
  constexpr size_t kFewestNumbers = 2;
  constexpr size_t kMostNumbers = 4;

  AppVersion version;
  for (const std::string_view piece : SplitViews(text, '.')) {
    const auto number = ParseNumber<int>(piece);
    // One bad piece rejects the whole text, so "4.x" gives no version rather than 4.
    if (!number || *number < 0) return std::nullopt;
    version.Numbers.push_back(*number);
  }
  if (version.Numbers.size() < kFewestNumbers || version.Numbers.size() > kMostNumbers) return std::nullopt;
  return version;
}

// Throws std::bad_optional_access when the application's version does not parse.
AppVersion AppVersion::Running() { return Parse(Application::Version()).value(); }

}  // namespace Kavento::Faceton
