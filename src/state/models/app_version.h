#pragma once

#include <compare>
#include <optional>
#include <string_view>
#include <vector>

namespace Kavento::Faceton {

/// A version of two to four numbers. A missing number is lower than any: 4.5 comes before 4.5.0.
struct AppVersion {
  static std::optional<AppVersion> Parse(std::string_view text);
  static AppVersion Running();

  auto operator<=>(const AppVersion&) const = default;

  std::vector<int> Numbers;
};

}  // namespace Kavento::Faceton
