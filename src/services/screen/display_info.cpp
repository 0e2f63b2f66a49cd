/*
 * Classifies the device by its physical diagonal and its proportions, computed afresh on each
 * call.
 */
#include "services/screen/display_info.h"

#include "engine/core/injected.h"
#include "engine/render/display.h"
#include "platform/device_info.h"
#include "services/screen/screen.h"

namespace Kavento::Faceton {

float DisplayInfo::GetScreenSize() {
  constexpr float kAssumedDpi = 96;
  const float dpi = Inject<DeviceInfo>().Dpi();
  // A density of practically zero would blow up the quotient. 1080 x 1920 pixels at 320 dpi give
  // about 6.9 inches, still a phone.
  return glm::length(Vec2(Display::Size())) / (std::abs(dpi) < 0.001f ? kAssumedDpi : dpi);
}

bool DisplayInfo::IsTablet() {
  constexpr float kLargestPhoneInches = 7;
  return GetScreenSize() > kLargestPhoneInches;
}

float DisplayInfo::Density() { return Screen::GetDensity2(); }

// Cross-multiplied to stay in integers: 1536 x 2048 passes with 4608 >= 4096.
bool DisplayInfo::Check34Screen() { return 3 * Display::Width() >= 2 * Display::Height(); }

}  // namespace Kavento::Faceton
