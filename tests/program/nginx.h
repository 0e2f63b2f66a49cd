#pragma once

#include <string>

#include "support/program.h"

namespace Kavento {

/// nginx on a free port of this machine, serving a folder as docs/content.md advises.
class Nginx {
 public:
  /// PEM files, for https.
  struct Tls {
    Path Certificate;
    Path Key;
  };

  explicit Nginx(const Path& root, const std::optional<Tls>& tls = std::nullopt);

  const std::string& Url() const { return _url; }
  std::string AccessLog() const { return Files::ReadText(_folder / "access.log"); }

 private:
  TemporaryFolder _folder;
  std::string _url;
  std::optional<RunningProgram> _process;
};

}  // namespace Kavento
