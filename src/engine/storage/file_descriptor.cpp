#include "engine/storage/file_descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace Kavento {

constexpr mode_t kLeftToUmask = 0666;

FileDescriptor::FileDescriptor(const Path& path, int flags)
    : _descriptor(open(path.c_str(), flags | O_CLOEXEC, kLeftToUmask)) {
  if (_descriptor < 0) throw FileError("open", path, errno);
}

FileDescriptor::~FileDescriptor() { close(_descriptor); }

}  // namespace Kavento
