#pragma once

#include "engine/scene/component.h"
#include "state/game_enums.h"

namespace Kavento::Faceton {

/// Pairs the main menu's pages with their tab buttons.
class UIMainTabController : public Component {
 public:
  static inline GameEnums::MainMenuTabs LastPage = GameEnums::MainMenuTabs::Library;
};

}  // namespace Kavento::Faceton
