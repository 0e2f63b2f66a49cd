#pragma once

#include <string>

#include "support/program.h"

namespace Kavento {

/// nginx on a free port of this machine, serving a folder as docs/content.md advises.
class Nginx {
 public:
  explicit Nginx(const Path& root);

  const std::string& Url() const { return _url; }
  std::string AccessLog() const { return Files::ReadText(_folder / "access.log"); }

 private:
  TemporaryFolder _folder;
  std::string _url;
  std::optional<RunningProgram> _process;
};

}  // namespace Kavento
