/*
 * Pages through a filtered list of keys and turns them into picture tiles. Initialize shows the
 * first page; after that the number of tiles made so far is the offset of the next page in _keys.
 * A signal from a tile near the end starts a coroutine that builds the next batch a frame later.
 * CreateItem then places each tile, and relies on that tile not yet being in Items().
 */
#include "library_ui/lists/ui_image_list.h"

#include <ranges>

#include "engine/core/signal_bus.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/signals/image_list_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/scrolling/ui_scroll_rect_occlusion.h"

namespace Kavento::Faceton {

bool UIImageList::Initialize(const std::string& listType, const std::vector<std::string>& keys) {
  _signalBus->Subscribe<OnUIImageEnableSignal>(this, &UIImageList::OnImageEnable);
  if (keys.empty()) return HasItems();
  _keys = keys;
  std::erase_if(_keys, [this](const std::string& key) { return !_runtimeGameConfig->IsImageContains(key); });
  return Initialize(listType, NextPictures(0, _countItemsPerPage));
}

void UIImageList::AddItemsAmount(int amount, Action<> callback) {
  CoroutineManager::StartCoroutineStatic(CreateAdvItems(amount, std::move(callback)));
}

UIImageItem& UIImageList::CreateItem(const UIImageItem::Item& item) {
  const bool isPlacedByGrid = _scrollViewOcclusion && !_firstInititalize;
  const Vec2 position = isPlacedByGrid ? _scrollViewOcclusion->GetPosition() : Vec2(0);
  UIImageItem& tile = UIImageLoadingList::CreateItem(item);
  if (isPlacedByGrid && !Items().empty()) {
    // The last entry is still the tile before the new one, and lends it its anchors.
    const RectTransform& model = Items().back().second->Transform();
    tile.Transform().SetAnchors(model.AnchorMin(), model.AnchorMax());
    tile.Transform().SetAnchoredPosition(position);
  }
  if (const auto* grid = _content->Owner().GetComponent<GridLayoutGroup>()) SetItemToGrid(*grid, tile);
  if (_content->Owner().GetComponent<VerticalLayoutGroup>()) SetItemToVerticalGroup(tile);
  if (_scrollViewOcclusion) _scrollViewOcclusion->AddItem(tile.Transform(), false, true);
  return tile;
}

void UIImageList::SetItemToGrid(const GridLayoutGroup& grid, UIImageItem& tile) const {
  // With 3 columns and 4 tiles made, 4 % 3 is 1, so the new tile is in the second column and drops
  // by half a row.
  if (Items().size() % grid.ColumnCount() == 0) return;
  Node(tile.Container()).Shift(0, -(tile.Transform().Size().y + grid.Spacing().y) / 2);
}

void UIImageList::SetItemToVerticalGroup(UIImageItem& tile) const {
  const float lean = tile.Transform().Size().x / 3;
  Node(tile.Container()).Shift(Items().size() % 2 == 0 ? -lean : lean, 0);
}

ImageMap UIImageList::NextPictures(size_t first, int amount) const {
  ImageMap pictures;
  for (const std::string& key : _keys | std::views::drop(first) | std::views::take(amount)) {
    pictures.emplace(key, _runtimeGameConfig->Images()->GetImage(key));
  }
  return pictures;
}

void UIImageList::OnImageEnable(const OnUIImageEnableSignal& signal) {
  const auto tile = Items().find(signal.ImageId);
  // Of 20 tiles, the one at index 17 asks for more. An id without a tile here finds end(), which
  // gives a distance of 0 and no page.
  if (Items().end() - tile == kLookAhead && Owner().ActiveInHierarchy()) AddItemsAmount(_countItemsPerPage);
}

Routine UIImageList::CreateAdvItems(int amount, Action<> callback) {
  co_await NextFrame();
  const ImageMap pictures = NextPictures(Items().size(), amount);
  // Past the last key the batch is empty, yet the callback still runs.
  if (!pictures.empty()) CreateItems(pictures);
  if (callback) callback();
}

}  // namespace Kavento::Faceton
