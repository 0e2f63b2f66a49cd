/*
 * Opens a path through the current Disk on construction, throwing if that fails, and closes it on
 * destruction.
 */
#include "engine/storage/file_descriptor.h"

#include <unistd.h>

#include "engine/storage/disk.h"

namespace Kavento {

FileDescriptor::FileDescriptor(const Path& path, int flags) : _descriptor(-1) {
  if (const int error = Disk::Current().Open(path, flags, _descriptor)) throw FileError("open", path, error);
}

FileDescriptor::~FileDescriptor() { close(_descriptor); }

}  // namespace Kavento
