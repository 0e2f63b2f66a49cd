/*
 * Spawns a command with both output streams going to one file in a temporary folder, and learns of
 * its end through Reap, which stores the exit code once. Signal asks IsRunning first, so a process
 * number that was already reaped, and may belong to another program by then, gets no signal.
 */
#include "support/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/file_descriptor.h"

namespace Kavento {
namespace {

constexpr int kSignalled = 128;

}  // namespace

RunningProgram::RunningProgram(std::vector<std::string> command) {
  const FileDescriptor output(_folder / "output", O_WRONLY | O_CREAT | O_APPEND);
  posix_spawn_file_actions_t redirections;
  posix_spawn_file_actions_init(&redirections);
  posix_spawn_file_actions_adddup2(&redirections, output.Get(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&redirections, output.Get(), STDERR_FILENO);

  // setpriv has the kernel send SIGTERM when the spawning thread dies, then becomes the program,
  // so _process stays valid. A program it cannot find shows as a non-zero exit code, not as the
  // error below.
  command.insert(command.begin(), {"setpriv", "--pdeathsig", "TERM"});
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  const int error = posix_spawnp(&_process, arguments.front(), &redirections, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&redirections);
  if (error != 0) throw FileError("run", command.front(), error);
}

RunningProgram::~RunningProgram() {
  // A stopped process acts on SIGTERM only once SIGCONT wakes it; without that, Wait would hang on
  // a frozen program.
  Signal(SIGTERM);
  Signal(SIGCONT);
  Wait();
}

void RunningProgram::Signal(int number) {
  if (IsRunning()) kill(_process, number);
}

void RunningProgram::Freeze() {
  Signal(SIGSTOP);
  siginfo_t change;
  // WEXITED keeps this from blocking when the program ends instead of stopping; WNOWAIT leaves the
  // status for Reap.
  waitid(P_PID, _process, &change, WSTOPPED | WEXITED | WNOWAIT);
}

bool RunningProgram::IsRunning() {
  Reap(WNOHANG);
  return !_exitCode;
}

int RunningProgram::Wait() {
  while (!_exitCode) Reap(0);
  return *_exitCode;
}

std::string RunningProgram::Output() const { return Files::ReadText(_folder / "output"); }

void RunningProgram::Reap(int options) {
  int status = 0;
  if (_exitCode || waitpid(_process, &status, options) != _process) return;
  // Exit code 3 stays 3; death by SIGTERM, signal 15, gives 128 + 15 = 143.
  _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
}

std::string RunProgram(const std::vector<std::string>& command) {
  RunningProgram program(command);
  if (program.Wait() != 0) throw std::runtime_error(fmt::format("{} failed:\n{}", command.front(), program.Output()));
  return program.Output();
}

}  // namespace Kavento
