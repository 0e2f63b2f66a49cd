/*
 * Changes environment variables and the working folder, first noting what was there, and puts it
 * all back on destruction.
 */
#include "support/environment_change.h"

#include <cstdlib>
#include <ranges>

namespace Kavento {

EnvironmentChange::~EnvironmentChange() {
  // Newest first, so that a name changed twice ends at its oldest value: for x, then 1, then 2,
  // this sets 1 and then x.
  for (const auto& [name, value] : std::views::reverse(_kept)) {
    if (value) {
      setenv(name.c_str(), value->c_str(), true);
    } else {
      unsetenv(name.c_str());
    }
  }
  if (_workingFolder) std::filesystem::current_path(*_workingFolder);
}

EnvironmentChange& EnvironmentChange::Set(const char* name, const std::string& value) {
  Keep(name);
  setenv(name, value.c_str(), true);
  return *this;
}

EnvironmentChange& EnvironmentChange::Unset(const char* name) {
  Keep(name);
  unsetenv(name);
  return *this;
}

EnvironmentChange& EnvironmentChange::WorkIn(const std::filesystem::path& folder) {
  // Only the first folder is kept, since later calls would note a changed one.
  if (!_workingFolder) _workingFolder = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  return *this;
}

void EnvironmentChange::Keep(const char* name) {
  const char* value = std::getenv(name);
  _kept.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
}

}  // namespace Kavento
