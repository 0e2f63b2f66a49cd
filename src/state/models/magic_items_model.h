#pragma once

#include "state/game_enums.h"
#include "state/models/data_model.h"

namespace Kavento::Faceton {

using BoosterMap = OrderedMap<GameEnums::SymbolItems, std::uint32_t>;

/// How many uses of each booster the player has. They stay on this device.
struct MagicItemsModel : DataModel {
  static constexpr std::string_view kFileName = "MagicItems.save";
  static constexpr std::uint32_t kStartingCount = 3;
  static constexpr JsonName kJsonNames[] = {{"MagicItems", "magic_items"}};

  BoosterMap MagicItems{{GameEnums::SymbolItems::MagicWand, kStartingCount},
                        {GameEnums::SymbolItems::Hint, kStartingCount}};

  RECORD(MagicItemsModel, (), MagicItems)
};

}  // namespace Kavento::Faceton
