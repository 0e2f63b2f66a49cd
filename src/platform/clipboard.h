#pragma once

#include <string>

namespace Kavento {

/// The system clipboard. Bound in the process container.
class Clipboard {
 public:
  virtual ~Clipboard() = default;

  virtual std::string Text() = 0;
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace Kavento
