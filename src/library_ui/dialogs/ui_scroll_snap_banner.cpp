/*
 * Turns the page changes of a scroll view into a dialog's open and close events. OpenBanner and
 * CloseBanner only ask for a page; OnSelectionPageChanged updates _currentStatus and raises the
 * event, so swipes and calls share one path. After a close, the window is hidden only when the
 * glide ends, so the slide out stays visible.
 */
#include "library_ui/dialogs/ui_scroll_snap_banner.h"

#include "shell/lifecycle/coroutine_manager.h"

namespace Kavento::Faceton {

void UIScrollSnapBanner::SetWindowStatus(GameObject* object, CanvasGroup* canvasGroup, bool status) {
  if (canvasGroup) {
    canvasGroup->SetAlpha(status ? 1 : 0);
    canvasGroup->BlocksRaycasts = status;
  }
  if (object) object->SetActive(status);
}

// Hosted by the manager, so it does not depend on the dialog's own object, which may be inactive
// at this point.
void UIScrollSnapBanner::OpenBanner() { _opening = _coroutineManager->StartRoutine(OpenBannerCoroutine()); }

void UIScrollSnapBanner::CloseBanner() { _scrollSnap->ChangePage(_closedPage); }

void UIScrollSnapBanner::Awake() {
  UIBannerManager::Awake();
  if (!_scrollSnap) return;
  _scrollSnap->OnPageChanged.Subscribe(this, &UIScrollSnapBanner::OnSelectionPageChanged);
  _scrollSnap->OnChangeEnd.Subscribe(this, &UIScrollSnapBanner::OnSelectionChangeEnd);
}

void UIScrollSnapBanner::Start() { _coroutineManager->StartRoutine(FirstFrameCoroutine()); }

Routine UIScrollSnapBanner::FirstFrameCoroutine() {
  if (!_disableIfClose) co_return;
  co_await EndOfFrame();
  // A dialog that was opened during its first frame stays visible.
  if (!_currentStatus) DisableWindow();
}

void UIScrollSnapBanner::OnSelectionPageChanged(int page) {
  // The status test drops repeats: coming back from page 2 to the opened page raises nothing.
  if (page == _openedPage && !_currentStatus) {
    _currentStatus = true;
    OnOpenBanner.Raise();
  } else if (page == _closedPage && _currentStatus) {
    _currentStatus = false;
    OnCloseBanner.Raise();
  }
}

void UIScrollSnapBanner::OnSelectionChangeEnd(int page) {
  if (page == _closedPage && !_currentStatus && _disableIfClose) DisableWindow();
}

Routine UIScrollSnapBanner::OpenBannerCoroutine() {
  EnableWindow();
  if (_disableIfClose) {
    co_await NextFrame();
    // The end of its first frame, or of its last closing, may have hidden it again.
    EnableWindow();
  }
  _scrollSnap->ChangePage(_openedPage);
}

}  // namespace Kavento::Faceton
