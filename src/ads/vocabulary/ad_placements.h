#pragma once

/// The places in the game that ask for an ad, as the analytics name them.
namespace Kavento::Faceton::AdPlacements {

// Interstitials.
inline constexpr char kStartColoring[] = "StartColoring";
inline constexpr char kEndColoring[] = "EndColoring";
inline constexpr char kGameScreenExit[] = "gamescreen_exit";
/// After a finished colour or area.
inline constexpr char kWhileColoring[] = "None";

// Rewarded videos.
inline constexpr char kUnlockImage[] = "UNLOCK_IMAGE";
inline constexpr char kUnlockImageNextDay[] = "UNLOCK_IMAGE_NEXTDAY";
inline constexpr char kGetBooster[] = "GET_BOOSTER";
inline constexpr char kDoubleBoosters[] = "DOUBLE_BOOSTERS";
inline constexpr char kPromoHintReward[] = "PROMO_HINT_REWARD";

}  // namespace Kavento::Faceton::AdPlacements
