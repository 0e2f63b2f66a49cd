/*
 * Maps a booster kind to its name key, icon, colours and offer texts, so that the strip, the add
 * panel and the rewards draw it alike.
 */
#include "coloring_ui/boosters/booster_look.h"

#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {

BoosterLook BoosterLook::Of(GameEnums::SymbolItems kind) {
  using namespace Theme;
  using Key = LocalizationKey;
  switch (kind) {
    case GameEnums::SymbolItems::MagicWand:
      return {"popup_magic_wand_heading", "magic", kAccent, kAccentTint, kGemViolet, Key::get_wand,
              Key::get_double_wand};
    case GameEnums::SymbolItems::AllIn:
      return {"popup_color_splash_heading", "paint-bucket", kDone, kDoneTint, kGemGreen, Key::get_hat,
              Key::get_double_hat};
    // Catches Hint and also every kind without a case of its own, so a new booster looks like a
    // hint until it gets one.
    default:
      return {"popup_hint_heading", "lightbulb-fill", kHot, kRewardTint, kGemGold, Key::get_hint, Key::get_double_hint};
  }
}

Widget<Graphic> BoosterLook::AddGem(Node parent) const { return Theme::Gem(parent, "Gem", Gem, Icon); }

}  // namespace Kavento::Faceton
