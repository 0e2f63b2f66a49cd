/*
 * Carries out file operations as system calls, through one replaceable Disk that Current hands out
 * and that starts as the real one.
 */
#include "engine/storage/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace Kavento {
namespace {

Disk realDisk;
std::atomic<Disk*> currentDisk = &realDisk;

int ErrorOf(int result) { return result == 0 ? 0 : errno; }

}  // namespace

Disk& Disk::Current() { return *currentDisk; }
void Disk::Use(Disk* disk) { currentDisk = disk ? disk : &realDisk; }

int Disk::Open(const Path& path, int flags, int& descriptor) {
  constexpr mode_t kLeftToUmask = 0666;
  descriptor = open(path.c_str(), flags | O_CLOEXEC, kLeftToUmask);
  return descriptor < 0 ? errno : 0;
}

int Disk::Write(const Path&, int descriptor, ByteView content) {
  while (!content.empty()) {
    // A write may take less than it was given: of 10 bytes perhaps 6, and the next round starts at
    // the seventh. An interrupted call moves nothing and is tried again.
    const ssize_t written = write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return errno;
    if (written > 0) content = content.subspan(written);
  }
  return 0;
}

int Disk::Flush(const Path&, int descriptor) { return ErrorOf(fsync(descriptor)); }
int Disk::Rename(const Path& from, const Path& to) { return ErrorOf(rename(from.c_str(), to.c_str())); }
int Disk::Remove(const Path& path) { return ErrorOf(unlink(path.c_str())); }

int Disk::Link(const Path& from, const Path& to) {
  std::error_code error;
  std::filesystem::create_hard_link(from, to, error);
  // After a failed link the copy overwrites the error, so its own outcome is what counts.
  if (error) std::filesystem::copy_file(from, to, error);
  return error.value();
}

}  // namespace Kavento
