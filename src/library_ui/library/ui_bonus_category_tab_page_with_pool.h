#pragma once

#include "library_ui/library/ui_category_tab_page_with_pool.h"
#include "library_ui/lists/scroll_view_with_pool.h"

namespace Kavento::Faceton {

class MakersPageLink;

/// A pool whose last picture is followed by one more tile, which leads to more.
class UIBonusScrollViewWithPool : public ScrollViewWithPool {
 public:
  void SetItems(const std::string& listType, const ImageMap& items) override;

  Handle<RectTransform> MoreItem;

 private:
  int CellCount() const override { return ItemCount() > 0 ? ItemCount() + 1 : 0; }
  void OnShapeChanged() override;
};

/// The hidden pictures that the player has uncovered, and the way to the maker's page, where there are more.
class UIBonusCategoryTabPageWithPool : public UICategoryTabPageWithPool {
 public:
  void InitializeDict(const std::string& listType, const ImageMap& items) override;

 private:
  friend UIBonusCategoryTabPageWithPool& BuildBonusCategoryPage(Node parent);

  void Awake() override;
  float EndMargin() const override;
  void SetStatus(bool status) override;
  /// With pictures or without, it reaches nearly to the bottom of the view.
  void KeepMinimumHeight();
  void FindMoreClick(const std::string& source);

  Handle<GameObject> _morePanel;
  Handle<MakersPageLink> _makersPage;
};

UIBonusCategoryTabPageWithPool& BuildBonusCategoryPage(Node parent);
/// Sizes the tile that follows the pictures to match theirs.
void FitMoreTile(RectTransform& tile, float size);

}  // namespace Kavento::Faceton
