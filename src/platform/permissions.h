#pragma once

#include <string_view>

#include "engine/core/types.h"

namespace Kavento {

enum class PermissionAnswer { Granted, Denied, Dismissed };

/// The phone's run-time permissions, by their Android names. Bound in the process container.
class Permissions {
 public:
  virtual ~Permissions() = default;

  virtual bool IsGranted(std::string_view permission) = 0;
  virtual void Request(std::string_view permission, Action<PermissionAnswer> callback) = 0;
};

}  // namespace Kavento
