/*
 * Keeps a bar of category buttons and the pages they open, all within one shared scroll view.
 * AddCategory makes the button and, at once or on first selection, the page; Initialize then picks
 * among the categories added so far. Taps and callers alike go through SelectPage, which switches
 * the page, applies a saved scroll position, raises OnChangePage and may scroll to the end, in
 * that order. The position outlives the controller in the key-value store: it is written on
 * destruction, then read and deleted by a later selection.
 */
#include "library_ui/library/ui_category_tab_controller.h"

#include "engagement/events/game_events_manager.h"
#include "engine/core/signal_bus.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_system.h"
#include "library_ui/library/category_ids.h"
#include "library_ui/library/ui_category_tab_button.h"
#include "library_ui/library/ui_category_tab_page_with_pool.h"
#include "library_ui/lists/scroll_to_edge.h"
#include "library_ui/lists/ui_category_scroll_rect.h"
#include "library_ui/main_menu/saved_scroll_keys.h"
#include "services/analytics/analytics_manager.h"
#include "services/screen/display_info.h"
#include "shell/signals/main_menu_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/prefs/user_prefs_manager.h"
#include "toolkit/scrolling/simple_scroll_rect_ensure_visible.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {
namespace {

constexpr std::string_view kBonusDotKey = "bonus_notification_status";
enum BonusDot { kDotUndecided = -1, kDotDismissed = 0, kDotShown = 1 };
// The fifth session is the first that can light the dot: 4 > 4 fails, 5 > 4 holds.
constexpr int kSessionsWithoutBonusDot = 4;

constexpr float kBarTopOffset = 50;
constexpr float kBarTabletTopOffset = 20;
constexpr float kBarBottomOffset = 20;

}  // namespace

void UICategoryTabController::Awake() { UISystem::WhenScreenResized(this, &UICategoryTabController::FitBarToScreen); }

void UICategoryTabController::FitBarToScreen() {
  const float top = DisplayInfo::IsTablet() ? kBarTabletTopOffset : kBarTopOffset;
  // One sum sizes the bar and places the list under it, so the two stay flush. On a phone it is 50
  // + the chip's height + 20.
  const float barHeight = top + Theme::kChipHeight + kBarBottomOffset;
  LayoutGroup& chips = *_buttonsRoot->Owner().GetComponent<LayoutGroup>();
  chips.SetPadding({chips.Padding().Left, top, chips.Padding().Right, kBarBottomOffset});
  Node(_buttonsBar).Height(barHeight).Top();
  Node(_scrollView).Top(barHeight);
}

void UICategoryTabController::Initialize() {
  const std::string& lastOpened = RuntimeGameConfig::CategoryItemKey;
  // With no categories this passes an empty id, and SelectPage then switches nothing.
  SelectPage(HasCategory(lastOpened) ? lastOpened : FirstCategory(), false);
}

void UICategoryTabController::AddCategory(const std::string& categoryId, const std::string& nameKey,
                                          const ImageMap& items, CategoryOptions options) {
  // Must be asked before the next line, whose operator[] adds the entry.
  const bool isNew = !HasCategory(categoryId);
  Page& page = _pages[categoryId];
  if (isNew) {
    page.Button = CreateButton(categoryId, nameKey);
    if (options.SetFirst) page.Button->Owner().SetAsFirstSibling();
  }
  // An existing page takes the pictures itself. Otherwise they wait in Items, where a later call
  // replaces them.
  if (page.CreatedPage) return page.CreatedPage->InitializeDict(categoryId, items);
  page.Items = items;
  if (options.CreateImediately) CreatePage(categoryId, page);
}

void UICategoryTabController::RemoveCategory(const std::string& categoryId) {
  if (!HasCategory(categoryId)) return;
  if (categoryId == _currentCategory) {
    // Fired while the page and its button still exist, so that a listener which selects another
    // category at once lets SwitchTo turn the old ones off.
    _signalBus->Fire(OpenMainTabPageSignal{GameEnums::MainMenuTabs::Library, CategoryIds::kNewImages});
  }
  const Page& page = _pages.at(categoryId);
  if (page.CreatedPage) page.CreatedPage->Owner().Destroy();
  page.Button->Owner().Destroy();
  // Last, because `page` refers into the map.
  _pages.erase(categoryId);
  // There may be no new pictures to move to.
  if (!HasCategory(_currentCategory)) SelectPage(FirstCategory(), false);
}

UICategoryTabPageWithPool* UICategoryTabController::PageOf(const std::string& categoryId) const {
  return HasCategory(categoryId) ? _pages.at(categoryId).CreatedPage.Get() : nullptr;
}

void UICategoryTabController::SelectPage(const std::string& categoryId, bool toListEnd) {
  // Selecting the open category again, or an unknown one, switches nothing and raises no
  // OnChangePage, yet a saved position is still applied.
  const bool isAnother = HasCategory(categoryId) && categoryId != _currentCategory;
  if (isAnother) SwitchTo(categoryId);
  // Comes after SwitchTo, which sets a position of its own, and before OnChangePage, whose
  // listener in the library page records the position it finds.
  RestoreScrollPosition();
  if (isAnother) OnChangePage.Raise();
  if (toListEnd) ScrollDown();
}

float UICategoryTabController::GetCurrentScrollViewPos() const { return _scrollView->VerticalNormalizedPosition(); }

void UICategoryTabController::ScrollUp() {
  // Two routines running at once would both set the position each frame.
  _scroll.Stop();
  _scroll = StartRoutine(ScrollToEdge(_scrollView, kListTop));
}

void UICategoryTabController::ScrollDown() {
  _scroll.Stop();
  _scroll = StartRoutine(CoScrollDown());
}

void UICategoryTabController::ChangeMainPage() {
  if (UICategoryTabPageWithPool* const page = PageOf(_currentCategory)) page->OnLibraryOpened();
}

void UICategoryTabController::SaveScrollPosition() {
  // Clamped because a list pulled past its edge can report a position outside 0 to 1.
  _store->SetFloat(SavedScrollKeys::kLibrary, Clamp01(GetCurrentScrollViewPos()));
  OnScrollPositionSave.Raise();
}

/// An event whose pictures are all coloured has nothing left to lead with.
std::string UICategoryTabController::FirstCategory() const {
  if (_pages.empty()) return {};
  const std::string& first = _pages.front().first;
  const bool isSpent = first == CategoryIds::kGameEvent && GameEventsManager::Instance->IsAllCompleted();
  // A finished event keeps the lead when there are no new pictures to give way to.
  return isSpent && HasCategory(CategoryIds::kNewImages) ? CategoryIds::kNewImages : first;
}

UICategoryTabButton& UICategoryTabController::CreateButton(const std::string& categoryId, const std::string& nameKey) {
  UICategoryTabButton& button = Instantiate(BuildCategoryTabButton, _buttonsRoot, categoryId, nameKey);
  const bool isBonuses = categoryId == CategoryIds::kBonuses;
  if (isBonuses) button.ShowNotification(DecideBonusDot());
  // The id is captured by value, since the caller's string may be gone by the time of a tap.
  button.SetAction([this, &button, categoryId, isBonuses] {
    AnalyticsManager::LogCategoryTapped(categoryId);
    SelectPage(categoryId, false);
    button.ShowNotification(false);
    if (isBonuses) _store->SetInt(kBonusDotKey, kDotDismissed);
  });
  return button;
}

/// The bonuses call for attention once, when the player has been around for a while.
bool UICategoryTabController::DecideBonusDot() {
  const int sessions = UserPrefsManager::GetInt(GameEnums::UserPrefsKeys::session_id_counter);
  // Undecided turns to shown once. At session 5 the store goes from no value to 1, and the dot is
  // lit in each later session too, until a tap writes 0.
  if (sessions > kSessionsWithoutBonusDot && _store->GetInt(kBonusDotKey, kDotUndecided) == kDotUndecided) {
    _store->SetInt(kBonusDotKey, kDotShown);
  }
  return _store->GetInt(kBonusDotKey) == kDotShown;
}

void UICategoryTabController::CreatePage(const std::string& categoryId, Page& page) {
  page.CreatedPage = BuildCategoryPage(_scrollView->Content, categoryId);
  // The exchange leaves Items empty, so the entry no longer holds pictures that the page has been
  // given.
  page.CreatedPage->InitializeDict(categoryId, std::exchange(page.Items, {}));
}

void UICategoryTabController::SwitchTo(const std::string& categoryId) {
  _scroll.Stop();
  // Only one earlier position is remembered. Leave A at 0.4 for B, and B opens at 1; go back to A
  // from 0.7, and A opens at 0.4 while 0.7 is kept for B. Opening C next drops B's. This must be
  // read before the next two lines overwrite both fields.
  const float position = categoryId == _lastCategoryId ? _lastPosition : kListTop;
  _lastPosition = Clamp01(GetCurrentScrollViewPos());
  _lastCategoryId = std::exchange(_currentCategory, categoryId);
  // Null on the first selection, and when the category just left has been removed.
  if (UICategoryTabPageWithPool* const previous = PageOf(_lastCategoryId)) {
    previous->Deactivate();
    _pages.at(_lastCategoryId).Button->SetStatus(false);
  }

  Page& page = _pages.at(_currentCategory);
  if (!page.CreatedPage) CreatePage(_currentCategory, page);
  page.CreatedPage->Activate();
  page.Button->SetStatus(true);
  // Centring the chip and setting a normalised position both depend on laid-out sizes, so the new
  // page has to be measured first.
  RebuildLayout(Owner());
  _buttonsEnsure->CenterOnItemHor(page.Button->Transform());
  _scrollView->SetVerticalNormalizedPosition(position);
  _categoryScrollRect->SetListType(_currentCategory);
}

void UICategoryTabController::RestoreScrollPosition() {
  if (!_store->HasKey(SavedScrollKeys::kLibrary)) return;
  _scrollView->SetVerticalNormalizedPosition(_store->GetFloat(SavedScrollKeys::kLibrary, kListTop));
  // Good for one use: if it stayed, it would override the position of each later selection.
  _store->DeleteKey(SavedScrollKeys::kLibrary);
  _store->Save();
  OnScrollPositionRestore.Raise();
}

Routine UICategoryTabController::CoScrollDown() {
  // A scroll stopped on its way, by ScrollUp or SwitchTo, never reaches the event.
  co_await ScrollToEdge(_scrollView, kListEnd);
  OnScrollPositiontoEnd.Raise();
}

}  // namespace Kavento::Faceton
