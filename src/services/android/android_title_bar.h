#pragma once

#include <cstdint>
#include <optional>

namespace Kavento::Faceton {

/// The look of Android's two system bars. Only a change reaches the window.
class AndroidTitleBar {
 public:
  enum class States { Unknown, Visible, VisibleOverContent, TranslucentOverContent, Hidden };

  struct Look {
    bool operator==(const Look&) const = default;

    States statusBarState = States::Unknown;
    States navigationBarState = States::Unknown;
    bool dimmed = false;
    uint32_t statusBarColor = 0xFF000000;  ///< ARGB, as is the other.
    uint32_t navigationBarColor = 0xFF000000;
  };

  static Look Current() { return _look.value_or(Look{}); }
  static void Set(const Look& look);

 private:
  static inline std::optional<Look> _look;
  /// A new game's window has its own bars.
  static const bool _forgottenByEachGame;
};

}  // namespace Kavento::Faceton
