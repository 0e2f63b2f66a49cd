#include "support/faulty_disk.h"

#include <cerrno>

namespace Kavento {

FaultyDisk::FaultyDisk(std::string pathPart) : _pathPart(std::move(pathPart)) { Use(this); }
FaultyDisk::~FaultyDisk() { Use(nullptr); }

void FaultyDisk::FillUp() { Arm(Fault::Full); }
void FaultyDisk::FailRenames() { Arm(Fault::Renames); }
void FaultyDisk::FailAfter(int steps) { Arm(Fault::OneStep, steps); }
void FaultyDisk::KillAfter(int steps) { Arm(Fault::Killed, steps); }
void FaultyDisk::Repair() { Arm(Fault::None); }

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
  const int stepsLeft = _stepsLeft--;
  const bool fails = (_fault == Fault::Full && step == Step::Write) ||
                     (_fault == Fault::Renames && step == Step::Rename) ||
                     (_fault == Fault::OneStep && stepsLeft == 0) || (_fault == Fault::Killed && stepsLeft <= 0);
  _hasFailed |= fails;
  return fails;
}

int FaultyDisk::Write(const Path& path, int descriptor, ByteView content) {
  if (!Fails(Step::Write, path)) return Disk::Write(path, descriptor, content);
  Disk::Write(path, descriptor, content.first(content.size() / 2));
  return ENOSPC;
}

int FaultyDisk::Flush(const Path& path, int descriptor) {
  return Fails(Step::Other, path) ? EIO : Disk::Flush(path, descriptor);
}

int FaultyDisk::Rename(const Path& from, const Path& to) {
  return Fails(Step::Rename, from) ? EIO : Disk::Rename(from, to);
}

int FaultyDisk::Link(const Path& from, const Path& to) { return Fails(Step::Other, from) ? EIO : Disk::Link(from, to); }
int FaultyDisk::Remove(const Path& path) { return Fails(Step::Other, path) ? EIO : Disk::Remove(path); }

}  // namespace Kavento
