/*
 * Makes a uniquely named folder under the system's temporary directory and removes it again, and
 * copies folder trees.
 */
#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

namespace Kavento {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "faceton-test-XXXXXX";
  // Replaces the six X's in place, so the pattern then holds the real path.
  if (!mkdtemp(pattern.data())) throw FileError("create", pattern, errno);
  _root = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // Taking the error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_root, ignored);
}

void CopyFolder(const Path& from, const Path& to) {
  Files::CreateFolder(to);
  for (const auto& entry : std::filesystem::directory_iterator(from)) {
    const Path copy = to / entry.path().filename();
    if (entry.is_directory()) {
      CopyFolder(entry, copy);
    } else {
      copy_file(entry, copy);
      // Comes after the copying, which gives the new file a time of its own.
      last_write_time(copy, entry.last_write_time());
    }
  }
}

}  // namespace Kavento
