#pragma once

#include <stdexcept>

namespace Kavento {

/// Stored or received data is not what its reader expects. The message says what is wrong, and where.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Kavento
