#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace Kavento {

/// A program from the search path, running beside the test. It ends with its owner, and with the test's process.
class RunningProgram {
 public:
  explicit RunningProgram(std::vector<std::string> command);
  ~RunningProgram();

  pid_t Id() const { return _process; }
  void Signal(int number);
  /// Returns once it stands still, which it does until SIGCONT.
  void Freeze();
  bool IsRunning();
  /// Waits for its end. The answer is a shell's: the exit code, or 128 and the number of the signal that ended it.
  int Wait();
  /// What it has printed so far, on both streams.
  std::string Output() const;

 private:
  void Reap(int options);

  TemporaryFolder _folder;
  pid_t _process = 0;
  std::optional<int> _exitCode;
};

/// Runs a program from the search path to its end, and answers what it printed. Throws, with that, when it fails.
std::string RunProgram(const std::vector<std::string>& command);

}  // namespace Kavento
