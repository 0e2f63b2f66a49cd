#pragma once

namespace Kavento::Faceton {

/// What kind of device the screen belongs to.
class DisplayInfo {
 public:
  /// The diagonal in inches.
  static float GetScreenSize();
  static bool IsTablet();
  static bool IsPhone() { return !IsTablet(); }
  /// Pixels to the density-independent unit.
  static float Density();
  /// Whether the screen is 2:3 or wider.
  static bool Check34Screen();
};

}  // namespace Kavento::Faceton
