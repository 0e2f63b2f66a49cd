#pragma once

namespace Kavento::Faceton {

/// The screen's size and insets in pixels. They are measured at first use, and again only when the window was resized.
class Screen {
 public:
  static float ScreenWidth();
  static float ScreenHeight();
  /// The status bar's height or, where that is 0, the room above the safe area.
  static float TopOffset();
  static float BottomOffset();

  /// Pixels to the density-independent unit.
  static float Density();
  /// The same, as the screen-tools plug-in has it.
  static float GetDensity2();
  /// As the ad SDK sees it, which decides the banner's height; layouts ask `DisplayInfo`.
  static bool IsTablet();

  /// The top inset in density-independent units.
  static float ExtraTopPixels();
  static float GetHeightBackForSattusBarAndroid();
  static constexpr bool IsIphoneX() { return false; }
};

}  // namespace Kavento::Faceton
