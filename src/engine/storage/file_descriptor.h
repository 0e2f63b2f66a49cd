#pragma once

#include "engine/storage/files.h"

namespace Kavento {

/// An open file or folder, closed with its owner.
class FileDescriptor {
 public:
  /// Takes the flags of open(2). Throws FileError.
  FileDescriptor(const Path& path, int flags);
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  int Get() const { return _descriptor; }

 private:
  int _descriptor;
};

}  // namespace Kavento
