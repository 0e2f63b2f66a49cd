#pragma once

#include "library_ui/tabs/ui_main_tab_page.h"

namespace Kavento {
class KeyValueStore;
}

namespace Kavento::Faceton {

class ScrollConflictManagerNew;
class UICategoryTabController;

/// The library: the top banners, which slide away as the pictures are scrolled, over the categories.
class UILibraryTabPage : public UIMainTabPage {
 public:
  UICategoryTabController& Categories() const { return *_categoryTabController; }
  void SelectPage(const std::string& categoryId, bool toListEnd);

  void Activate() override;
  void ScrollUp() override;

 private:
  friend UILibraryTabPage& BuildLibraryTabPage(Node pages);

  void Awake() override;
  void Update() override;
  void OnStatusChanged(bool status) override;

  void SaveBannerPage();
  void RestoreBannerPage();
  void OnChangePage();
  void OnScroll(Vec2 position);

  Injected<KeyValueStore> _store;

  Handle<UICategoryTabController> _categoryTabController;
  Handle<ScrollConflictManagerNew> _scrollConflictManager;
  Handle<GameObject> _bannerSlot;
  /// Says that there are new pictures, until the player has scrolled them.
  Handle<GameObject> _newContent;
  float _showNewContentPos = -1;
};

UILibraryTabPage& BuildLibraryTabPage(Node pages);

}  // namespace Kavento::Faceton
