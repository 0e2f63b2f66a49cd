#include "coloring_ui/palette/ui_symbol_page.h"

#include "coloring_ui/palette/ui_symbol_item.h"
#include "engine/scene/game_object.h"

namespace Kavento::Faceton {

void UISymbolPage::SetSymbols(const std::vector<LayerSymbolItem*>& symbols) {
  // At once, or the old items would answer a selection made in this frame.
  for (UISymbolItem* item : std::exchange(_symbolItems, {})) item->Owner().DestroyImmediate();

  for (int index = 0; index < std::ssize(symbols); ++index) {
    _symbolItems.emplace_back(UISymbolItem::Create(Owner(), *symbols[index], index));
  }
}

}  // namespace Kavento::Faceton
