#include "coloring_ui/boosters/booster_look.h"

#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {

BoosterLook BoosterLook::Of(GameEnums::SymbolItems kind) {
  using namespace Theme;
  using Key = LocalizationKey;
  switch (kind) {
    case GameEnums::SymbolItems::MagicWand:
      return {"magic", kAccent, kAccentTint, kGemViolet, Key::get_wand, Key::get_double_wand};
    case GameEnums::SymbolItems::AllIn:
      return {"paint-bucket", kDone, kDoneTint, kGemGreen, Key::get_hat, Key::get_double_hat};
    default:
      return {"lightbulb-fill", kHot, kRewardTint, kGemGold, Key::get_hint, Key::get_double_hint};
  }
}

}  // namespace Kavento::Faceton
