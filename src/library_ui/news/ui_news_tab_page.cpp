/*
 * Builds and runs the news page. The builder sets up the header, a hidden scroll list and an empty
 * state; Awake then fills the list from the runtime config and shows the empty state if there was
 * no news.
 */
#include "library_ui/news/ui_news_tab_page.h"

#include "engine/core/signal_bus.h"
#include "engine/ui/ui_system.h"
#include "library_ui/promos/ui_share_app.h"
#include "services/screen/display_info.h"
#include "services/screen/safe_area.h"
#include "shell/localization/ui_localization_text.h"
#include "shell/signals/image_list_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/layout/safe_area_e.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr char kListType[] = "News";
/// Room for the first card's shadow.
constexpr float kListTopPadding = 12;

}  // namespace

void UINewsTabPage::Activate() {
  // Goes out before the base class activates the page; OnStatusChanged sends the matching end of
  // the drag after the base class has handled the change.
  _signalBus->Fire(OnUIImageListStartDragSignal{kListType});
  UIMainTabPage::Activate();
}

void UINewsTabPage::Awake() {
  FitStatusBarBack();
  // The call above fits the current screen, and this one repeats it after a resize.
  UISystem::WhenScreenResized(this, &UINewsTabPage::FitStatusBarBack);
  const bool hasNews = _newsList->Initialize(kListType, _runtimeGameConfig->News()->Items);
  _noNews->SetActive(!hasNews);
}

void UINewsTabPage::FitStatusBarBack() {
  constexpr float kFittedTopLimit = 0.1f;
  // A tablet's status bar stands on a bar of its own; a phone's stands on the page.
  _statusBarBack->SetActive(!DisplayInfo::IsTablet() && SetCanvasBounds::TopOffset <= kFittedTopLimit);
}

void UINewsTabPage::OnStatusChanged(bool status) {
  UIMainTabPage::OnStatusChanged(status);
  _signalBus->Fire(OnUIImageListEndDragSignal{kListType});
}

UINewsTabPage& BuildNewsTabPage(Node pages) {
  UINewsTabPage& page = *AddTabPage<UINewsTabPage>(pages, GameEnums::MainMenuTabs::News);
  // Above the page, over the top inset, which it grows to fill.
  const Node statusBarBack = AddBox(page, "StatusBarBack", Theme::kPage).Height(0).Top().Pivot(0.5f, 0);
  statusBarBack.Add<SafeAreaHeight>();
  page._statusBarBack = statusBarBack;
  const Node header = AddPageHeader(page, "news_name");
  BuildShareApp(header);
  AddSettingsButton(header);

  const LineOptions cards{.Spacing = Theme::kGutter,
                          .Padding = {Theme::kMargin, kListTopPadding, Theme::kMargin, Theme::kMargin}};
  // The list starts 12 above the header's bottom edge and pads its content by the same 12. The
  // first card therefore stands right at that edge, while its shadow still falls inside the view
  // and is not cut off.
  const Widget<ScrollRect> list =
      Theme::ScrollList(page, "List", cards).Top(kPageHeaderBottom - kListTopPadding).Hidden();
  page._scrollView = list;
  page._gridContent = list;
  // The list makes its cards with BuildNewsItem, inside the scrolled content.
  page._newsList = list.Add<UINewsList>(list->Content, BuildNewsItem);
  page._noNews = AddEmptyState(page, "NoNews", "newspaper", "no_news_title", "no_news_text");
  return page;
}

}  // namespace Kavento::Faceton
