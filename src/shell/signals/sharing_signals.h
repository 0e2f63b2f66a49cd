#pragma once

#include "state/game_enums.h"

// The signals of the finish screen.

namespace Kavento::Faceton {

struct ShowWinMenuSignal {
  GameEnums::SharingMenuStatus Status{};
  bool AfterWinAnim = false;
};

struct ShowSharingMenuSignal {
  GameEnums::SharingMenuStatus Status{};
};

/// The picture zooms into the preview, which lies at this height.
struct OnSharingZoominSignal {
  float PositionY = 0;
};

struct OnSharingZoominFinishedSignal {};
struct OnSharingZoomoutSignal {};
struct OnSharingZoomoutFinishedSignal {};

/// The win animation starts, and the picture takes no more input.
struct OnBlockInputSignal {};

struct GoToMainMenuSignal {};

}  // namespace Kavento::Faceton
