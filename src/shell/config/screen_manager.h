#pragma once

#include "engine/core/math.h"
#include "engine/core/types.h"

namespace Kavento::Faceton {

/// The shape of the screen.
class ScreenManager {
 public:
  static constexpr float HorizontalResolution = 1920;
  static constexpr float ScaleCoef = 3413.299f;

  /// Width over height.
  static float GetScreenAspect();
  /// 1 on a 9:16 screen, and more on a taller one.
  static float GetScaleCoef();
  static Rect GetSafeArea();

  /// The game stays upright, so these have nothing to wait for.
  static void SupportAllOrientation(const Action<>& callback);
  static void ResetAutorotate(const Action<>& completeHandler);
};

}  // namespace Kavento::Faceton
