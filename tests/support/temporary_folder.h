#pragma once

#include "engine/storage/files.h"

namespace Kavento {

/// A new, empty folder that is deleted with its owner.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const Path& Root() const { return _root; }
  Path operator/(const Path& relative) const { return _root / relative; }

 private:
  Path _root;
};

/// Copies a folder with all that is in it; the files keep their times.
void CopyFolder(const Path& from, const Path& to);

}  // namespace Kavento
