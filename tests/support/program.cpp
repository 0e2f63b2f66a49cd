#include "support/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/file_descriptor.h"
#include "support/temporary_folder.h"

namespace Kavento {

std::string RunProgram(std::vector<std::string> command) {
  const TemporaryFolder folder;
  const FileDescriptor output(folder / "output", O_WRONLY | O_CREAT);
  posix_spawn_file_actions_t redirections;
  posix_spawn_file_actions_init(&redirections);
  posix_spawn_file_actions_adddup2(&redirections, output.Get(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&redirections, output.Get(), STDERR_FILENO);

  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments.front(), &redirections, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&redirections);
  if (error != 0) throw FileError("run", command.front(), error);

  int status = 0;
  waitpid(child, &status, 0);
  const std::string printed = Files::ReadText(folder / "output");
  if (status != 0) throw std::runtime_error(fmt::format("{} failed:\n{}", command.front(), printed));
  return printed;
}

}  // namespace Kavento
