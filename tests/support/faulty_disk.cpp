/*
 * Passes file operations on to the real disk, and makes chosen steps fail. Arm sets the fault and
 * its countdown, Fails decides for each step, and TellWatcher reports the moment before the files
 * change. One mutex guards the fault state and is held while a watched step is carried out.
 */
#include "support/faulty_disk.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>

#include "engine/storage/files.h"

namespace Kavento {

FaultyDisk::FaultyDisk(std::string pathPart) : _pathPart(std::move(pathPart)) { Use(this); }
FaultyDisk::~FaultyDisk() { Use(nullptr); }

void FaultyDisk::FillUp() { Arm(Fault::Full); }
void FaultyDisk::FailRenames() { Arm(Fault::Renames); }
void FaultyDisk::FailRemovals() { Arm(Fault::Removals); }
void FaultyDisk::FailAfter(int steps) { Arm(Fault::OneStep, steps); }
void FaultyDisk::KillAfter(int steps) { Arm(Fault::Killed, steps); }
void FaultyDisk::Repair() { Arm(Fault::None); }

void FaultyDisk::MakeUnreadable(std::vector<Path> files) {
  const std::scoped_lock lock(_mutex);
  std::ranges::move(files, back_inserter(_unreadable));
}

bool FaultyDisk::IsUnreadable(const Path& path) const {
  const std::scoped_lock lock(_mutex);
  return std::ranges::find(_unreadable, path) != _unreadable.end();
}

bool FaultyDisk::KillsDuring(int steps, const std::function<void()>& act) {
  KillAfter(steps);
  try {
    act();
  } catch (const FileError&) {
  }
  // Read before Repair, which clears the flag. An exception other than FileError leaves here with
  // the fault still armed.
  const bool isCut = HasFailed();
  Repair();
  return isCut;
}

void FaultyDisk::Arm(Fault fault, int stepsLeft) {
  const std::scoped_lock lock(_mutex);
  _fault = fault;
  _stepsLeft = stepsLeft;
  _hasFailed = false;
}

bool FaultyDisk::HasFailed() const {
  const std::scoped_lock lock(_mutex);
  return _hasFailed;
}

bool FaultyDisk::Fails(Step step, const Path& path) {
  if (path.native().find(_pathPart) == std::string::npos) return false;
  const std::scoped_lock lock(_mutex);
  // With 2 steps given, the counts seen are 2, 1, 0, -1. FailAfter fails at 0 alone, KillAfter at
  // 0 and below. Paths that do not match are not counted.
  const int stepsLeft = _stepsLeft--;
  const bool fails = (_fault == Fault::Full && step == Step::Write) ||
                     (_fault == Fault::Renames && step == Step::Rename) ||
                     (_fault == Fault::Removals && step == Step::Remove) ||
                     (_fault == Fault::OneStep && stepsLeft == 0) || (_fault == Fault::Killed && stepsLeft <= 0);
  _hasFailed |= fails;
  return fails;
}

// The watcher runs with the mutex held, so it must not call anything here that locks it again.
std::unique_lock<std::mutex> FaultyDisk::TellWatcher(const Path& path) {
  std::unique_lock lock(_mutex);
  if (_watcher) _watcher(path);
  return lock;
}

int FaultyDisk::Open(const Path& path, int flags, int& descriptor) {
  // Opening for both reading and writing counts as reading; opening a folder does not.
  const bool reads = (flags & O_ACCMODE) != O_WRONLY && (flags & O_DIRECTORY) == 0;
  return reads && IsUnreadable(path) ? EACCES : Disk::Open(path, flags, descriptor);
}

int FaultyDisk::Write(const Path& path, int descriptor, ByteView content) {
  const size_t half = content.size() / 2;
  // The first half goes out before the fault is checked, so a failed write of 5 bytes leaves 2
  // behind.
  if (const int error = Disk::Write(path, descriptor, content.first(half))) return error;
  if (Fails(Step::Write, path)) return ENOSPC;
  const auto lock = TellWatcher(path);
  return Disk::Write(path, descriptor, content.subspan(half));
}

int FaultyDisk::Flush(const Path& path, int descriptor) {
  return Fails(Step::Other, path) ? EIO : Disk::Flush(path, descriptor);
}

int FaultyDisk::Rename(const Path& from, const Path& to) {
  if (Fails(Step::Rename, from)) return EIO;
  const auto lock = TellWatcher(to);
  return Disk::Rename(from, to);
}

int FaultyDisk::Link(const Path& from, const Path& to) {
  if (Fails(Step::Other, from)) return EIO;
  if (IsUnreadable(from)) return EPERM;
  const auto lock = TellWatcher(to);
  return Disk::Link(from, to);
}

int FaultyDisk::Remove(const Path& path) {
  if (Fails(Step::Remove, path)) return EIO;
  const auto lock = TellWatcher(path);
  return Disk::Remove(path);
}

}  // namespace Kavento
