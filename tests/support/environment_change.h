#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kavento {

/// Environment variables and a working directory that a test changes, put back as they were when it ends.
class EnvironmentChange {
 public:
  EnvironmentChange() = default;
  EnvironmentChange(const EnvironmentChange&) = delete;
  EnvironmentChange& operator=(const EnvironmentChange&) = delete;
  ~EnvironmentChange();

  EnvironmentChange& Set(const char* name, const std::string& value);
  EnvironmentChange& Unset(const char* name);
  EnvironmentChange& WorkIn(const std::filesystem::path& folder);

 private:
  void Keep(const char* name);

  std::vector<std::pair<std::string, std::optional<std::string>>> _kept;
  std::optional<std::filesystem::path> _workingFolder;
};

}  // namespace Kavento
