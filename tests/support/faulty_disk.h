#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/storage/disk.h"

namespace Kavento {

/// Stands under Files for as long as it lives, and works like the real disk until it is told to fail.
/// A step is one write, flush, rename, link or removal.
class FaultyDisk : public Disk {
 public:
  /// Only files with this text in their path are counted and made to fail.
  explicit FaultyDisk(std::string pathPart = {});
  ~FaultyDisk() override;

  /// Every write stores half of its content and fails.
  void FillUp();
  void FailRenames();
  void FailRemovals();
  /// Lets that many steps through, and fails only the next.
  void FailAfter(int steps);
  /// Lets that many steps through and then none, tidying up included, which leaves the files as a kill would.
  /// A write that is hit stores half of its content.
  void KillAfter(int steps);
  void Repair();
  /// Opening these files to read fails, as does giving them a second name: so it goes with a file that another user
  /// owns and keeps to themselves. Repair leaves them so.
  void MakeUnreadable(std::vector<Path> files);
  /// Runs `act` with the disk killed after `steps` steps, a FileError taken as the kill's, and repairs the disk.
  /// Answers whether the kill came before `act` ended: a loop over `steps` ends when it did not.
  bool KillsDuring(int steps, const std::function<void()>& act);

  /// Whether any step has been made to fail since the last repair: a loop over `steps` ends when none was.
  bool HasFailed() const;

  /// `watcher` is called wherever a kill would leave the files in a state of its own: halfway through each write, and
  /// before each rename, link and removal. It runs on the thread of that step, while the steps of all others wait.
  void Watch(Action<const Path&> watcher) { _watcher = std::move(watcher); }

  int Open(const Path& path, int flags, int& descriptor) override;
  int Write(const Path& path, int descriptor, ByteView content) override;
  int Flush(const Path& path, int descriptor) override;
  int Rename(const Path& from, const Path& to) override;
  int Link(const Path& from, const Path& to) override;
  int Remove(const Path& path) override;

 private:
  enum class Step { Write, Rename, Remove, Other };
  enum class Fault { None, Full, Renames, Removals, OneStep, Killed };

  void Arm(Fault fault, int stepsLeft = 0);
  bool Fails(Step step, const Path& path);
  bool IsUnreadable(const Path& path) const;
  /// The step is to be taken under the lock that this answers.
  std::unique_lock<std::mutex> TellWatcher(const Path& path);

  const std::string _pathPart;
  Action<const Path&> _watcher;
  mutable std::mutex _mutex;
  Fault _fault = Fault::None;
  int _stepsLeft = 0;
  bool _hasFailed = false;
  std::vector<Path> _unreadable;
};

}  // namespace Kavento
