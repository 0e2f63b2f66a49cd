#pragma once

#include "engine/core/color.h"
#include "shell/localization/localization_key.h"
#include "state/game_enums.h"

namespace Kavento::Faceton {

/// How a booster is drawn and offered, in the strip and in the panel that adds uses.
struct BoosterLook {
  static BoosterLook Of(GameEnums::SymbolItems kind);

  const char* Icon;
  Color Ink;
  Color Tint;
  Color Gem;
  LocalizationKey Offer;
  LocalizationKey DoubleOffer;
};

}  // namespace Kavento::Faceton
