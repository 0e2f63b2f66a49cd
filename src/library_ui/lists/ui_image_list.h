#pragma once

#include <string>
#include <vector>

#include "library_ui/lists/ui_image_loading_list.h"
#include "library_ui/tiles/ui_image_item.h"

namespace Kavento::Faceton {

struct OnUIImageEnableSignal;

/// A list of picture tiles that grows a page at a time, whenever a tile near its end first shows.
class UIImageList : public UIImageLoadingList<UIImageItem, ImageModel> {
 public:
  /// The tile this far from the end asks for the next page, so no page is smaller.
  static constexpr int kLookAhead = 3;

  UIImageList(Node content, TileLayout baseItem, int countItemsPerPage)
      : UIImageLoadingList(content, std::move(baseItem)), _countItemsPerPage(std::max(countItemsPerPage, kLookAhead)) {}

  using UIImageLoadingList::Initialize;
  /// Shows those of the pictures that the catalogue has; without keys nothing changes. True when it has any.
  bool Initialize(const std::string& listType, const std::vector<std::string>& keys);
  /// Creates that many more tiles in the next frame, and then calls back.
  void AddItemsAmount(int amount, Action<> callback = {});

 protected:
  UIImageItem& CreateItem(const UIImageItem::Item& item) override;

  Injected<RuntimeGameConfig> _runtimeGameConfig;

  /// Of all its pictures, with or without a tile.
  std::vector<std::string> _keys;

 private:
  /// These stagger a new tile, which follows Items(): in a grid all columns but the first sit half a row lower, and in
  /// a column the tiles lean left and right in turn.
  void SetItemToGrid(const GridLayoutGroup& grid, UIImageItem& tile) const;
  void SetItemToVerticalGroup(UIImageItem& tile) const;
  ImageMap NextPictures(size_t first, int amount) const;
  void OnImageEnable(const OnUIImageEnableSignal& signal);
  Routine CreateAdvItems(int amount, Action<> callback);

  int _countItemsPerPage;
};

}  // namespace Kavento::Faceton
