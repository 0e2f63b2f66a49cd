#pragma once

#include "engine/core/color.h"
#include "engine/ui/builder.h"
#include "shell/localization/localization_key.h"
#include "state/game_enums.h"

namespace Kavento::Faceton {

/// How a booster is drawn and offered, in the strip, in the panel that adds uses and as a reward.
struct BoosterLook {
  static BoosterLook Of(GameEnums::SymbolItems kind);

  Widget<Graphic> AddGem(Node parent) const;

  /// The key of its name.
  const char* Name;
  const char* Icon;
  Color Ink;
  Color Tint;
  Color Gem;
  LocalizationKey Offer;
  LocalizationKey DoubleOffer;
};

}  // namespace Kavento::Faceton
