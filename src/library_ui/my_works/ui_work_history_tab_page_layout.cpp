/*
 * Builds the My Works page: a header, the switch under it, and a body that holds the list and two
 * invitations for when there is nothing to list. All three start hidden; the page's Initialize
 * later picks an invitation by whether the list is empty and which half of the switch is chosen.
 * An invitation's button asks for the library tab by a signal, so it needs no handle to the tabs.
 */
#include "engine/core/signal_bus.h"
#include "library_ui/lists/scroll_view_with_pool.h"
#include "library_ui/lists/ui_category_scroll_rect.h"
#include "library_ui/my_works/ui_work_history_tab_page.h"
#include "library_ui/my_works/ui_work_history_top_panel.h"
#include "shell/localization/ui_localization_text.h"
#include "shell/signals/main_menu_signals.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr float kListGap = 20;

Node AddInvitation(Node parent, std::string name, std::string icon, const TextKey& title, const TextKey& hint) {
  Node panel = AddEmptyState(parent, std::move(name), std::move(icon), title, hint).Shift(0, 60);
  const Widget<Button> button = Localized(Theme::PrimaryButton(panel, "ToLibrary"), "no_works_button").Width(560);
  button->OnClick.Subscribe(
      &*button, [] { Inject<SignalBus>().Fire(OpenMainTabPageSignal{.TabId = GameEnums::MainMenuTabs::Library}); });
  return panel.Hidden();
}

}  // namespace

UIWorkHistoryListWithPool& BuildWorkHistoryList(Node parent) {
  const Widget<ScrollRect> view = Theme::ScrollList(parent, "List", {.Padding = {0, kListGap, 0, Theme::kMargin}});
  UIWorkHistoryListWithPool& list = *view.Add<UIWorkHistoryListWithPool>();
  list._scroll = view;
  list._categoryScrollRect = view.Add<UICategoryScrollRect>(*view);
  list._scrollViewPool = AddNode(view->Content, "Pictures").Add<ScrollViewWithPool>();
  return list;
}

UIWorkHistoryTabPage& BuildWorkHistoryTabPage(Node pages) {
  UIWorkHistoryTabPage& page = *AddTabPage<UIWorkHistoryTabPage>(pages, GameEnums::MainMenuTabs::MyWorks);
  AddSettingsButton(AddPageHeader(page, "work_history"));
  Node(BuildWorkHistoryTopPanel(page)).Top(kPageHeaderBottom);

  // The body begins below the switch: its height of 120 and a gap of 20 under the header's bottom
  // edge.
  const Node body = AddNode(page, "Body").Top(kPageHeaderBottom + UIWorkHistoryTopPanel::kHeight + kListGap);
  page._workHistoryWithPool = BuildWorkHistoryList(body);
  // While this node is inactive, ApplyPendingPosition keeps the scroll position back instead of
  // setting it.
  page._gridContent = Node(page._workHistoryWithPool).Hidden();
  page._noWorks = AddInvitation(body, "NoWorks", "palette-fill", "no_works_title", "no_works_text");
  page._noFinishedWorks = AddInvitation(body, "NoFinishedWorks", "check-lg", "no_finished_title", "no_finished_text");
  return page;
}

}  // namespace Kavento::Faceton
