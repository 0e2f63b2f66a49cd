#pragma once

#include <string_view>

#include "engine/core/injected.h"
#include "engine/core/routine.h"
#include "state/game_enums.h"

namespace Kavento::Faceton {

class UIViewerMenu;

/// The interstitial that may follow a finished colour. The picture's fills own it.
class ColorBreakAds : public Object {
 public:
  /// Reads the seconds between two of them from the remote table, such as {"1-2": "0;0;0;0;0", "default": "45;60"}:
  /// by the day since the first start, counted from 1, and then by picture size. With 0 or less there are none.
  static int GetTimeForInterAfterNumber(std::string_view table, int day, GameEnums::ImageSize size);

  explicit ColorBreakAds(GameEnums::ImageSize size);

  bool IsDue() const;
  /// Clears the screen while the colour's effect plays, and brings the strip back after the ad.
  Routine CoWaitAndShowAds();

 private:
  void OnClosed();

  Injected<UIViewerMenu> _viewerMenu;

  int _timeForShowInterAfterNumber;
  double _lastPlayedInterAfterNumberTime;
  bool _isUnderWay = false;
};

}  // namespace Kavento::Faceton
