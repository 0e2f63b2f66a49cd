/*
 * Derives the screen's shape from the display's current size, and runs orientation callbacks at
 * once.
 */
#include "shell/config/screen_manager.h"

#include "engine/core/injected.h"
#include "engine/render/display.h"
#include "platform/device_info.h"
#include "toolkit/helpers/advanced_methods.h"

namespace Kavento::Faceton {

float ScreenManager::GetScreenAspect() {
  return static_cast<float>(Display::Width()) / static_cast<float>(Display::Height());
}

// At 1080 by 2400 the aspect is 0.45, so this gives 1920 / 0.45 / 3413.299, about 1.25.
float ScreenManager::GetScaleCoef() { return HorizontalResolution / GetScreenAspect() / ScaleCoef; }

Rect ScreenManager::GetSafeArea() { return Inject<DeviceInfo>().SafeArea(); }

void ScreenManager::SupportAllOrientation(const Action<>& callback) { AdvancedMethods::SafeInvoke(callback); }

void ScreenManager::ResetAutorotate(const Action<>& completeHandler) { AdvancedMethods::SafeInvoke(completeHandler); }

}  // namespace Kavento::Faceton
