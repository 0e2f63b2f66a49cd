#pragma once

#include "engine/core/math.h"

namespace Kavento {

/// What the game can know of the surface that it is shown on.
struct DisplayMetrics {
  IVec2 Size{540, 960};      ///< In pixels.
  float PixelsPerPoint = 1;  ///< The window system reports the pointer in points; above 1 on dense displays.
  int RefreshRate = 60;
};

/// The screen as the game sees it: the inside of the window, in pixels from its bottom-left corner.
class Display {
 public:
  static IVec2 Size() { return _metrics.Size; }
  static int Width() { return _metrics.Size.x; }
  static int Height() { return _metrics.Size.y; }
  static float PixelsPerPoint() { return _metrics.PixelsPerPoint; }
  static int RefreshRate() { return _metrics.RefreshRate; }

  /// The density of a phone that shows what the window shows, so that a large window does not pass for a tablet.
  static float Dpi();

  /// For the window, and for tests that do without one.
  static void SetMetrics(const DisplayMetrics& metrics) { _metrics = metrics; }

 private:
  static inline DisplayMetrics _metrics;
};

}  // namespace Kavento
