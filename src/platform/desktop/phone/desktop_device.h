#pragma once

#include <optional>
#include <set>

#include "engine/core/service.h"
#include "engine/storage/files.h"
#include "platform/device_info.h"
#include "platform/permissions.h"

namespace Kavento {

/// The phone that the window stands for: a tablet when it is 2:3 or wider. Bound in the process container, also as
/// `DeviceInfo`; tests set the public fields to make it another phone.
class DesktopDevice : public DeviceInfo {
 public:
  explicit DesktopDevice(Path idFile) : _idFile(std::move(idFile)) {}

  static bool IsTablet();
  /// Pixels to the density-independent unit.
  static float Density();

  Rect SafeArea() const override;
  float Dpi() const override;
  /// Random, and kept in a file: nothing of the machine goes into it.
  std::string UniqueIdentifier() override;
  bool RequestAdvertisingId(Action<const AdvertisingId&> callback) override;

  int SdkLevel = 34;
  int StatusBarHeight = 0;
  int TopInset = 0;
  int BottomInset = 0;
  std::optional<float> ForcedDpi;
  bool HasVibrator = true;
  AdvertisingId Advertising;

 private:
  Path _idFile;
  std::string _id;
};

/// Grants whatever is asked for, without a dialog.
class DesktopPermissions : public Service, public Permissions {
 public:
  bool IsGranted(std::string_view permission) override { return _granted.contains(permission); }
  void Request(std::string_view permission, Action<PermissionAnswer> callback) override;

 private:
  std::set<std::string, std::less<>> _granted;
};

}  // namespace Kavento
