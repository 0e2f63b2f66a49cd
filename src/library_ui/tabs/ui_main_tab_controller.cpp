/*
 * Switches between the main menu's tabs and keeps the pager, the pages and the buttons in step. A
 * tap on another tab fires OpenMainTabPageSignal, which returns through OnOpenMainTabPage to
 * OpenPage, so taps and other senders share one path. A tap on the open tab scrolls its page up
 * instead. Start opens LastPage, so the tabs must have been added by then.
 */
#include "library_ui/tabs/ui_main_tab_controller.h"

#include "engine/core/signal_bus.h"
#include "engine/scene/runtime.h"
#include "library_ui/library/ui_library_tab_page.h"
#include "library_ui/tabs/badged_tab_buttons.h"
#include "services/analytics/analytics_manager.h"
#include "shell/signals/main_menu_signals.h"
#include "toolkit/tweens/iui_tweener.h"

namespace Kavento::Faceton {
namespace {

/// Each game opens on the library until it learns otherwise.
[[maybe_unused]] const bool kEachGameOpensOnTheLibrary =
    (Runtime::AddFreshStart([] { UIMainTabController::LastPage = GameEnums::MainMenuTabs::Library; }), true);

}  // namespace

using GameEnums::MainMenuTabs;

void UIMainTabController::UpdateAchievementBadge() { _achievementsButton->UpdateAchievementBadge(); }

void UIMainTabController::Awake() {
  _signalBus->Subscribe<OpenMainTabPageSignal>(this, &UIMainTabController::OnOpenMainTabPage);
}

void UIMainTabController::Start() {
  OpenPage(LastPage);
  _bottomButtonsTweener->Play(true);
}

void UIMainTabController::AddPage(UIMainTabPage& page, UIMainTabButton& button, Action<> onOpened) {
  _tabs.push_back({page, button});
  button.SetAction([this, page = Handle<UIMainTabPage>(page), onOpened = std::move(onOpened)] {
    if (page->GetTabId() == _currentPage) return page->ScrollUp();
    _signalBus->Fire(OpenMainTabPageSignal{.TabId = page->GetTabId()});
    onOpened();
  });
}

std::optional<int> UIMainTabController::IndexOf(MainMenuTabs tab) const {
  const auto found = std::ranges::find(_tabs, tab, [](const Tab& each) { return each.Page->GetTabId(); });
  return found == _tabs.end() ? std::nullopt : std::optional<int>(found - _tabs.begin());
}

void UIMainTabController::OnOpenMainTabPage(const OpenMainTabPageSignal& signal) {
  OpenPage(signal.TabId);
  // This also runs when OpenPage has returned early, so a signal can change the category while the
  // library is already open.
  if (!signal.CategoryId.empty()) _libraryPage->SelectPage(signal.CategoryId, signal.ToListEnd);
}

void UIMainTabController::OpenPage(MainMenuTabs tab) {
  const std::optional<int> next = IndexOf(tab);
  // A tab that was never added leaves both the open page and LastPage as they are.
  if (!next || tab == _currentPage) return;

  // Before the first opening _currentPage is None and has no index. There is then no page to
  // close, and the pager is given a starting page instead of a change from one page to another.
  if (const std::optional<int> previous = IndexOf(_currentPage)) {
    _tabs[*previous].Page->Deactivate();
    _tabs[*previous].Button->SetStatus(false);
    _scrollSnap->ChangePage(*next);
  } else {
    _scrollSnap->SetStartingPage(*next);
  }
  _currentPage = LastPage = tab;
  _tabs[*next].Page->Activate();
  _tabs[*next].Button->SetStatus(true);
}

void UIMainTabController::OpenLibraryPage() {
  OnOpenLibraryPage.Raise();
  AnalyticsManager::LogLibraryTapped();
}

}  // namespace Kavento::Faceton
