#pragma once

#include <cstdint>

#include "engine/storage/files.h"

namespace Kavento {

/// The system calls by which Files opens and changes what is stored. Each answers 0 or an errno, and may come from any
/// thread. Tests put a disk that fails in its place.
class Disk {
 public:
  virtual ~Disk() = default;

  static Disk& Current();
  /// The caller keeps the disk alive until it has put the real one back by passing nullptr.
  static void Use(Disk* disk);

  /// Takes the flags of open(2), and answers the new descriptor in `descriptor`.
  virtual int Open(const Path& path, int flags, int& descriptor);
  virtual int Write(const Path& path, int descriptor, ByteView content);
  virtual int Flush(const Path& path, int descriptor);
  virtual int Rename(const Path& from, const Path& to);
  /// Gives a file a second name, or copies it where the file system has no links.
  virtual int Link(const Path& from, const Path& to);
  virtual int Remove(const Path& path);
};

}  // namespace Kavento
