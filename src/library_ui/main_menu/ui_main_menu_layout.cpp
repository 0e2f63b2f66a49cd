/*
 * Builds the main menu on a canvas of its own and hands UIMainMenu the parts it works with. The
 * content starts faded out under a layer that takes the taps, so the menu counts as not shown
 * until that layer is switched off.
 */
#include "engagement/daily/ui_daily_tab_page.h"
#include "library_ui/main_menu/popup_chain.h"
#include "library_ui/main_menu/ui_main_menu.h"
#include "library_ui/my_works/ui_work_history_tab_page.h"
#include "library_ui/tabs/ui_main_tab_controller.h"
#include "services/screen/screen_size.h"
#include "toolkit/layout/safe_area_e.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {

UIMainMenu& BuildMainMenu() {
  const Node canvas = NewCanvas("MainMenu");
  UIMainMenu& menu = *canvas.Add<UIMainMenu>();
  menu._popups = canvas.Add<PopupChain>();
  // The player's shared pictures are as wide as the menu.
  canvas.Add<ScreenSize>();
  Theme::Page(canvas, "Backdrop").Add<WindowSpan>();

  const Node content = AddSafeArea(canvas).Faded(0);
  menu._canvasGroup = content.Ensure<CanvasGroup>();
  menu._mainTabController = BuildMainTabs(content);
  menu._categoryTabController = content.Part<UICategoryTabController>();
  menu._dailyTabPage = content.Part<UIDailyTabPage>();
  menu._workHistoryTabPage = content.Part<UIWorkHistoryTabPage>();

  // Added after the content, so that it lies over it. IsShown() asks whether this node is still
  // active.
  menu._blockClicks = AddHitArea(canvas, "BlockClicks");
  return menu;
}

}  // namespace Kavento::Faceton
