#pragma once

#include "engine/storage/file_descriptor.h"

namespace Kavento {

/// Keeps two running games from writing over each other's saves. The system releases it however the process ends.
class InstanceLock {
 public:
  static constexpr std::string_view kFileName = ".lock";

  /// Creates the folder. Throws FileError when that cannot be written to.
  explicit InstanceLock(const Path& dataFolder);

  /// False when another game has the folder.
  bool IsHeld() const { return _isHeld; }

 private:
  FileDescriptor _file;
  bool _isHeld;
};

}  // namespace Kavento
