/*
 * Assembles the main menu's tabs: a pager above a footer, which holds the tab bar and the ads
 * banner, and five pairs of page and button. The controller uses a tab's place in its list as the
 * pager's page index, so the pages must be built in the order in which they are added. Each pair
 * also brings the callback for a tap that opens it.
 */
#include "ads/banner/ui_ads_banner.h"
#include "engagement/achievements/ui_achievements_menu.h"
#include "engagement/daily/ui_daily_tab_button.h"
#include "engagement/daily/ui_daily_tab_page.h"
#include "library_ui/library/ui_library_tab_page.h"
#include "library_ui/my_works/ui_work_history_tab_page.h"
#include "library_ui/news/ui_news_tab_page.h"
#include "library_ui/tabs/badged_tab_buttons.h"
#include "library_ui/tabs/ui_main_tab_controller.h"
#include "services/analytics/analytics_manager.h"
#include "shell/localization/ui_localization_text.h"
#include "state/runtime_game_config.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/tweens/ui_tweeners.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::MainMenuTabs;

/// The bar's white goes on under the screen's bottom inset.
constexpr float kBarOverhang = 400;

}  // namespace

UIMainTabController& BuildMainTabs(Node parent) {
  UIMainTabController& tabs = *AddColumn(parent, "Tabs").Add<UIMainTabController>();
  tabs._scrollSnap = AddPager(tabs, "Pages").Flex().Mirrored();
  // With dragging off, the page changes through the controller, which updates the buttons and the
  // current tab along with it.
  tabs._scrollSnap->Draggable = false;
  const Node pages = tabs._scrollSnap->Content;

  const Node footer = AddColumn(tabs, "Footer").FitHeight();
  AddBox(footer, "Backdrop", Theme::kCard, 0, Theme::kBottomBarShadow)
      .Floating()
      .Bottom(-kBarOverhang)
      .Add<WindowSpan>();
  // The bar starts at alpha 0 and stays unseen until the controller's Start plays the tweener made
  // below.
  const Node bar = AddRow(footer, "TabBar", {.Padding = {12, 0}}).Height(Theme::kTabBarHeight).Mirrored().Faded(0);
  tabs._bottomButtonsTweener =
      bar.Add<UICanvasAlphaTween>(bar.Ensure<CanvasGroup>(), 1, UITweenOptions{.Time = Theme::kFadeTime});
  BuildAdsBanner(footer);

  tabs._libraryPage = BuildLibraryTabPage(pages);
  // A library opened by Start or by another sender's signal does not come through this callback,
  // so it neither raises OnOpenLibraryPage nor logs a tap.
  tabs.AddPage(*tabs._libraryPage, BuildLibraryTabButton(bar), Guarded(&tabs, &UIMainTabController::OpenLibraryPage));
  UIDailyTabButton& dailyButton = BuildDailyTabButton(bar);
  tabs.AddPage(BuildDailyTabPage(pages), dailyButton, AnalyticsManager::LogDailyShown);
  // Without daily images just the button is hidden. The page keeps its place in the pager, so the
  // later indexes still fit: news stays at 3 and achievements at 4.
  dailyButton.Owner().SetActive(!RuntimeGameConfig::Instance->DailyImages().empty());
  tabs.AddPage(BuildWorkHistoryTabPage(pages),
               *AddTabButton<UIMainTabButton>(bar, {MainMenuTabs::MyWorks, "work_history", "palette", "palette-fill"}),
               AnalyticsManager::LogWorkHistoryShown);
  // C++ does not fix which of the two arguments is built first. That does no harm to the order,
  // since the page goes into the pager and the button into the bar.
  tabs.AddPage(BuildNewsTabPage(pages), BuildNewsTabButton(bar), AnalyticsManager::LogNewsShown);
  tabs._achievementsButton = BuildAchievementsTabButton(bar);
  UIAchievementsMenu& achievements = BuildAchievementsMenu(pages);
  achievements.OnAchievementUpdatedCallback = Guarded(&tabs, &UIMainTabController::UpdateAchievementBadge);
  tabs.AddPage(achievements, *tabs._achievementsButton, AnalyticsManager::LogAchievementsShown);
  return tabs;
}

}  // namespace Kavento::Faceton
