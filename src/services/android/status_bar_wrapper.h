#pragma once

namespace Kavento::Faceton {

enum class StatusBarTheme { Light = 0, Black = 1 };

/// The phone's status bar, which is hidden while the game has no focus. Before `Initialize`, calls are only remembered.
class StatusBarWrapper {
 public:
  static void Initialize();

  static void SetActive(bool active, StatusBarTheme theme);
  /// Lasts until focus returns, when the theme of the last `SetActive` is back.
  static void SetTheme(StatusBarTheme theme);
  /// In pixels.
  static int BarHeight();

 private:
  static inline bool _isInitialized = false;
  static inline bool _active = true;
  static inline StatusBarTheme _theme = StatusBarTheme::Light;
  /// Each game initialises the bar anew.
  static const bool _forgottenByEachGame;
};

}  // namespace Kavento::Faceton
