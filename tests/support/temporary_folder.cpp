#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

namespace Kavento {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "faceton-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw FileError("create", pattern, errno);
  _root = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_root, ignored);
}

}  // namespace Kavento
