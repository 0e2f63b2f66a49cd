#include "engine/storage/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace Kavento {
namespace {

FileDescriptor OpenLockFile(const Path& folder) {
  Files::CreateFolder(folder);
  // An earlier run's lock file would open even in a folder that takes no save.
  if (access(folder.c_str(), W_OK) != 0) throw FileError("write to", folder, errno);
  return {folder / InstanceLock::kFileName, O_RDWR | O_CREAT};
}

/// A file system that knows no locks must not keep the game from starting.
bool TryLock(const FileDescriptor& file) { return flock(file.Get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

}  // namespace

InstanceLock::InstanceLock(const Path& dataFolder) : _file(OpenLockFile(dataFolder)), _isHeld(TryLock(_file)) {}

}  // namespace Kavento
