#pragma once

#include <memory>

#include "engine/core/routine.h"

namespace Kavento {

/// Lets a routine wait for a callback. Copies share one state, so the callback keeps a copy and may outlive the
/// routine.
class Latch {
 public:
  void Open() const { *_isOpen = true; }

  /// Goes on at once when it is open already.
  WaitUntil operator co_await() const {
    return WaitUntil([isOpen = _isOpen] { return *isOpen; });
  }

 private:
  std::shared_ptr<bool> _isOpen = std::make_shared<bool>(false);
};

}  // namespace Kavento
