#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace Kavento {

/// One showing of a full-screen card.
struct AdPlay {
  bool IsRewarded = false;
  Action<> OnWatched;  ///< It ran to its end; always before `OnClosed`.
  Action<> OnClosed;
};

/// Where both ad SDKs show their cards: the banner, and one full-screen card at a time. It keeps the rules and the
/// time; the app draws it. Bound in the process container.
class AdStage : public Service {
 public:
  static constexpr float kSecondsUntilClosable = 2;
  static constexpr float kRewardedSeconds = 5;

  /// False while another card is showing.
  bool Play(AdPlay play);
  bool IsPlaying() const { return _play.has_value(); }
  bool IsRewarded() const { return _play && _play->IsRewarded; }
  float Duration() const { return IsRewarded() ? kRewardedSeconds : kSecondsUntilClosable; }
  float SecondsLeft() const { return std::max(Duration() - _elapsed, 0.0f); }
  bool CanClose() const { return _play && _elapsed >= kSecondsUntilClosable; }
  /// The player's wish, which is ignored until the card can be closed.
  void Close();

  void SetBannerVisible(bool isVisible);
  bool IsBannerVisible() const { return _isBannerVisible; }
  /// In density-independent units.
  static float BannerHeight(bool isTablet) { return isTablet ? 90 : 52; }

  /// A card or the banner came or went.
  Event<> OnChanged;
  /// For tests that are not about the cards: each closes by itself at its end.
  bool ClosesByItself = false;

 private:
  Routine CoCountDown();

  std::optional<AdPlay> _play;
  RoutineHandle _countdown;
  float _elapsed = 0;
  bool _isBannerVisible = false;
};

}  // namespace Kavento
