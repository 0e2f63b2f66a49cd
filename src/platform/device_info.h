#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/types.h"

namespace Kavento {

struct AdvertisingId {
  std::string Id;
  bool IsTrackingEnabled = false;
  std::string Error;
};

/// What the phone tells of itself. Bound in the process container.
class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;

  /// The part of the screen that no notch or system bar covers, in pixels from the bottom left.
  virtual Rect SafeArea() const = 0;
  /// Pixels to the inch; 0 when unknown.
  virtual float Dpi() const = 0;
  virtual std::string UniqueIdentifier() = 0;

  /// False when the phone has no such service; the callback is then never called.
  virtual bool RequestAdvertisingId(Action<const AdvertisingId&> callback) = 0;
};

}  // namespace Kavento
