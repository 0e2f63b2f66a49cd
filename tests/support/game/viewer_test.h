#pragma once

#include "coloring/camera/viewer_camera_manager.h"
#include "coloring_ui/palette/ui_symbol_item.h"
#include "state/runtime_game_config.h"
#include "support/game/easel.h"

namespace Kavento::Faceton {

/// For journeys through the interface of the colouring screen.
class ViewerTest : public GameTest {
 protected:
  /// The strip's item of a colour.
  static Target Swatch(int number) {
    return Target::Of<UISymbolItem>([number](UISymbolItem& item) { return item.SymbolItem()->TextureId == number; });
  }
  static UISymbolItem& ItemOf(int number) { return *Swatch(number).Matches(true).at(0)->GetComponent<UISymbolItem>(); }

  void OpenFox() { easel.Open(Pictures::kFox); }

  bool HasPlayed(std::string_view sound) const {
    return std::ranges::any_of(played, [&](const std::string& name) { return name.find(sound) != std::string::npos; });
  }

  Easel easel{*this};
  Injected<ViewerCameraManager> view;
};

}  // namespace Kavento::Faceton
