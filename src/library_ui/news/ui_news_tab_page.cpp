#include "library_ui/news/ui_news_tab_page.h"

#include "engine/core/signal_bus.h"
#include "library_ui/promos/ui_share_app.h"
#include "shell/localization/ui_localization_text.h"
#include "shell/signals/image_list_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr char kListType[] = "News";
/// Room for the first card's shadow.
constexpr float kListTopPadding = 12;

}  // namespace

void UINewsTabPage::Activate() {
  _signalBus->Fire(OnUIImageListStartDragSignal{kListType});
  UIMainTabPage::Activate();
}

void UINewsTabPage::Awake() {
  const bool hasNews = _newsList->Initialize(kListType, _runtimeGameConfig->News()->Items);
  _noNews->SetActive(!hasNews);
}

void UINewsTabPage::OnStatusChanged(bool status) {
  UIMainTabPage::OnStatusChanged(status);
  _signalBus->Fire(OnUIImageListEndDragSignal{kListType});
}

UINewsTabPage& BuildNewsTabPage(Node pages) {
  UINewsTabPage& page = *AddTabPage<UINewsTabPage>(pages, GameEnums::MainMenuTabs::News);
  const Node header = AddPageHeader(page, "news_name");
  BuildShareApp(header);
  AddSettingsButton(header);

  const LineOptions cards{.Spacing = Theme::kGutter,
                          .Padding = {Theme::kMargin, kListTopPadding, Theme::kMargin, Theme::kMargin}};
  const Widget<ScrollRect> list =
      Theme::ScrollList(page, "List", cards).Top(kPageHeaderBottom - kListTopPadding).Hidden();
  page._scrollView = list;
  page._gridContent = list;
  page._newsList = list.Add<UINewsList>(list->Content, BuildNewsItem);
  page._noNews = AddEmptyState(page, "NoNews", "newspaper", "no_news_title", "no_news_text");
  return page;
}

}  // namespace Kavento::Faceton
