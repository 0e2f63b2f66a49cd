/*
 * Derives the phone's shape, density and size from the window, and answers requests for ids and
 * permissions. The measurements are computed anew on each call, so they follow a resized window.
 * The advertising id and the permissions are granted or refused by the SDK script.
 */
#include "platform/desktop/phone/desktop_device.h"

#include "engine/core/guid.h"
#include "engine/core/log.h"
#include "engine/render/display.h"
#include "platform/desktop/sdk_script.h"

namespace Kavento {
namespace {

// Lengths of the screen's diagonal.
constexpr float kPhoneInches = 6;
constexpr float kTabletInches = 10;
/// The shorter side, in density-independent units.
constexpr float kPhoneUnits = 360;
constexpr float kTabletUnits = 768;

}  // namespace

// Width to height, so a window wider than it is high is a tablet too. 1080 by 1920 gives 3240
// against 3840, a phone; 1200 by 1800 gives 3600 on both sides, a tablet.
bool DesktopDevice::IsTablet() { return 3 * Display::Width() >= 2 * Display::Height(); }

float DesktopDevice::Density() {
  // A phone of 1080 by 1920 has 1080 / 360 = 3 pixels to the unit.
  return std::min(Display::Width(), Display::Height()) / (IsTablet() ? kTabletUnits : kPhoneUnits);
}

Rect DesktopDevice::SafeArea() const { return {{0, BottomInset}, {Display::Width(), Display::Height() - TopInset}}; }

float DesktopDevice::Dpi() const {
  // Pixels along the diagonal over its inches: 1080 by 1920 is about 2203 pixels, and over 6
  // inches about 367.
  return ForcedDpi.value_or(glm::length(Vec2(Display::Size())) / (IsTablet() ? kTabletInches : kPhoneInches));
}

std::string DesktopDevice::UniqueIdentifier() {
  // One that does not open is held as it is: a new id then serves this game alone.
  if (_id.empty() && Files::Exists(_idFile)) Log::Catching([this] { _id = Files::ReadTextOrHold(_idFile); });
  // Also reached when the file is empty or could not be read. If writing fails, the id still holds
  // until the game ends.
  if (_id.empty()) {
    _id = NewGuid();
    Log::Catching([this] { Files::Write(_idFile, _id); });
  }
  return _id;
}

bool DesktopDevice::RequestAdvertisingId(Action<const AdvertisingId&> callback) {
  Inject<SdkScript>().Answer(SdkCall::AdvertisingId, [callback, id = Advertising](bool succeeded) {
    callback(succeeded ? id : AdvertisingId{.Error = "The service is not available."});
  });
  return true;
}

void DesktopPermissions::Request(std::string_view permission, Action<PermissionAnswer> callback) {
  const auto reply = [this, name = std::string(permission), callback](bool succeeded) {
    // Recorded before the callback runs, so that a callback which asks IsGranted already gets yes.
    if (succeeded) _granted.insert(name);
    callback(succeeded ? PermissionAnswer::Granted : PermissionAnswer::Denied);
  };
  Inject<SdkScript>().Answer(SdkCall::Permission, Guarded(this, reply));
}

}  // namespace Kavento
