/*
 * Joins the sliding banners to the categories below them. Awake subscribes to the category
 * controller, so a saved, restored or finished scroll there also moves or stores the banner page.
 * Update follows the banners themselves, and OnChangePage with OnScroll decides when the notice of
 * new pictures is seen.
 */
#include "library_ui/library/ui_library_tab_page.h"

#include "engine/core/signal_bus.h"
#include "engine/storage/key_value_store.h"
#include "library_ui/library/category_ids.h"
#include "library_ui/library/ui_category_tab_controller.h"
#include "library_ui/main_menu/saved_scroll_keys.h"
#include "shell/signals/image_list_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/scrolling/scroll_conflict_manager_new.h"

namespace Kavento::Faceton {
namespace {

constexpr int kBannerShown = 0;
constexpr int kBannerAway = 1;
constexpr float kLeastScroll = 0.0001f;

}  // namespace

void UILibraryTabPage::SelectPage(const std::string& categoryId, bool toListEnd) {
  Categories().SelectPage(categoryId, toListEnd);
}

void UILibraryTabPage::Activate() {
  _signalBus->Fire(OnUIImageListStartDragSignal{Categories().GetCurrentCategory()});
  UIMainTabPage::Activate();
  // Opening the tab need not change the category, so the notice is refreshed here without waiting
  // for the event.
  OnChangePage();
  Categories().ChangeMainPage();
}

void UILibraryTabPage::ScrollUp() {
  // Disabled means that no banner is active, and there is nothing to bring back.
  if (_scrollConflictManager->IsEnabled()) _scrollConflictManager->ScrollUp();
  Categories().ScrollUp();
}

void UILibraryTabPage::Awake() {
  UICategoryTabController& categories = Categories();
  categories.OnScrollPositionSave.Subscribe(this, &UILibraryTabPage::SaveBannerPage);
  categories.OnScrollPositionRestore.Subscribe(this, &UILibraryTabPage::RestoreBannerPage);
  categories.OnScrollPositiontoEnd.Subscribe(this, [this] {
    // The list was scrolled by code rather than by a drag, so the banners are put away explicitly.
    _scrollConflictManager->SetBannerCurrPage(kBannerAway);
    SaveBannerPage();
  });
  categories.OnChangePage.Subscribe(this, &UILibraryTabPage::OnChangePage);
  categories.ScrollView().OnValueChanged.Subscribe(this, &UILibraryTabPage::OnScroll);
}

/// The banners come and go with the server's dates; without any, the categories take their room.
void UILibraryTabPage::Update() {
  const bool hasBanners = std::ranges::any_of(_bannerSlot->Children(), &GameObject::ActiveSelf);
  // Goes on only when banners appear or vanish; otherwise the page would be reset each frame and
  // undo the player's scrolling.
  if (hasBanners == _scrollConflictManager->IsEnabled()) return;
  _scrollConflictManager->SetEnabled(hasBanners);
  _scrollConflictManager->SetBannerCurrPage(hasBanners ? kBannerShown : kBannerAway);
}

void UILibraryTabPage::OnStatusChanged(bool status) {
  UIMainTabPage::OnStatusChanged(status);
  _signalBus->Fire(OnUIImageListEndDragSignal{Categories().GetCurrentCategory()});
}

void UILibraryTabPage::SaveBannerPage() {
  _store->SetInt(SavedScrollKeys::kTopBanner, _scrollConflictManager->BannerCurrPage());
}

void UILibraryTabPage::RestoreBannerPage() {
  // Without a stored page the banners stay as they are. The key is deleted after use, as the
  // scroll position's is.
  if (!_store->HasKey(SavedScrollKeys::kTopBanner)) return;
  _scrollConflictManager->SetBannerCurrPage(_store->GetInt(SavedScrollKeys::kTopBanner));
  _store->DeleteKey(SavedScrollKeys::kTopBanner);
}

void UILibraryTabPage::OnChangePage() {
  _newContent->SetActive(Categories().GetCurrentCategory() == CategoryIds::kNewImages &&
                         RuntimeGameConfig::CanShowNewContentPanel);
  // The position that OnScroll measures from, taken anew at each change of category.
  _showNewContentPos = Categories().GetCurrentScrollViewPos();
}

void UILibraryTabPage::OnScroll(Vec2 position) {
  // Tiny shifts don't count as scrolling: from 1, a move to 0.99995 keeps the notice, one to
  // 0.9998 hides it.
  if (!_newContent->ActiveSelf() || std::abs(position.y - _showNewContentPos) <= kLeastScroll) return;
  // Cleared for good measure beyond this page: OnChangePage reads it and won't show the notice
  // again.
  RuntimeGameConfig::CanShowNewContentPanel = false;
  _newContent->SetActive(false);
}

}  // namespace Kavento::Faceton
