/*
 * Fades a page in and out with its list active throughout: Activate turns the list on before the
 * fade in starts, and OnStatusChanged turns it off when the fade out has ended.
 */
#include "library_ui/tabs/ui_main_tab_page.h"

#include "library_ui/lists/scroll_to_edge.h"
#include "toolkit/tweens/iui_tweener.h"

namespace Kavento::Faceton {

void UIMainTabPage::Activate() {
  if (_gridContent) _gridContent->SetActive(true);
  SetStatus(true);
}

void UIMainTabPage::SetStatus(bool status) {
  _canvasTweener->Play(status, this, Guarded(this, [this, status] { OnStatusChanged(status); }));
}

void UIMainTabPage::OnStatusChanged(bool status) {
  if (!status && _gridContent) _gridContent->SetActive(false);
}

void UIMainTabPage::ScrollToTop(ScrollRect& list) {
  _scrollUp.Stop();
  _scrollUp = StartRoutine(ScrollToEdge(list, kListTop));
}

}  // namespace Kavento::Faceton
