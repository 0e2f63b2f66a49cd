/*
 * Fills pooled tiles with a category's pictures, using a tile's id as the index into the filtered
 * items.
 */
#include "library_ui/lists/scroll_view_with_pool.h"

#include "library_ui/tiles/ui_image_item.h"

namespace Kavento::Faceton {

void ScrollViewWithPool::SetItems(const std::string& listType, const ImageMap& items) {
  _listType = listType;
  _items.assign(items.begin(), items.end());
  // Dropped before the count is set, so each id below it has a key and a picture.
  std::erase_if(_items, [](const auto& item) { return item.first.empty() || !item.second; });
  SetItemCount(static_cast<int>(_items.size()));
}

std::string ScrollViewWithPool::ShowHintAnim() {
  // Brings the views up to date first, so that ViewOf(0) is null only if the first picture is
  // really out of view.
  UpdateItemsVisibility();
  const GameObject* const first = ViewOf(0);
  if (!first) return {};
  first->GetComponent<UIImageItem>()->ShowHintAnim();
  return _items.front().first;
}

GameObject& ScrollViewWithPool::CreateRect() { return BuildPictureTile(*this, {.Size = Shape().TileSize}).Owner(); }

void ScrollViewWithPool::Activate(GameObject& view, int id) {
  view.GetComponent<UIImageItem>()->SetItem(_listType, _items[id]);
}

}  // namespace Kavento::Faceton
