/*
 * Translates a list's scroll position into the position and page of a snap view, and feeds the
 * snap view's page events back into the same state. UpdateScrollRect is the way in for the list:
 * it drops updates while the player drags the snap view or has it open, and otherwise passes them
 * to Follow and CheckPage. _currentPage tells the linker's own page changes from the player's.
 */
#include "toolkit/scrolling/ui_scroll_snap_linker.h"

#include "shell/signals/sharing_signals.h"

namespace Kavento::Faceton {
namespace {

/// The snap view's position on its closed page.
constexpr float kMiddle = 0.5f;
constexpr float kLeastMove = 0.001f;

}  // namespace

void UIScrollSnapLinker::OnEndDrag(const PointerEventData& /*event*/) {
  // On the opened page the flag stays set, so the list cannot pull the view shut;
  // OnSelectionChangeEndEvent clears it.
  if (!IsOpened()) _manualDragEvent = false;
}

void UIScrollSnapLinker::Awake() {
  _scrollSnap = Owner().GetComponent<ScrollSnap>();
  _signalBus->Subscribe<OnSharingZoomoutFinishedSignal>(this, &UIScrollSnapLinker::Refresh);
  _options.ControllerScrollRect->OnValueChanged.Subscribe(this, &UIScrollSnapLinker::UpdateScrollRect);
  _scrollSnap->OnPageChanged.Subscribe(this, &UIScrollSnapLinker::OnPageSelect);
  _scrollSnap->OnChangeEnd.Subscribe(this, &UIScrollSnapLinker::OnSelectionChangeEndEvent);
  _scrollSnap->SetStartingPage(_options.StartingScreen);
  if (!_options.AntiScrollSnap) return;
  _options.AntiScrollSnap->OnPageChanged.Subscribe(this,
                                                   &UIScrollSnapLinker::OnAntiScrollSnapSelectionChangeStartEvent);
}

void UIScrollSnapLinker::OnDisable() {
  if (_options.ControllerScrollRect) _options.ControllerScrollRect->OnValueChanged.Unsubscribe(this);
  if (_options.AntiScrollSnap) _options.AntiScrollSnap->OnPageChanged.Unsubscribe(this);
  _scrollSnap->OnPageChanged.Unsubscribe(this);
  _scrollSnap->OnChangeEnd.Unsubscribe(this);
}

void UIScrollSnapLinker::Refresh() {
  // An infinite distance passes the least-move test, so the next update is not dropped as a
  // repeat.
  _currentPosition = Vec2(std::numeric_limits<float>::infinity());
  UpdateScrollRect(_options.ControllerScrollRect->NormalizedPosition());
}

void UIScrollSnapLinker::UpdateScrollRect(Vec2 position) {
  const int blocked = _options.BlockManualPageSelect;
  if (_options.ControllerScrollRect->Movement == MovementType::Unrestricted) {
    if (_unrestricted) return;
    _unrestricted = _currentPage == blocked;
    return ChangePage(blocked, true, _unrestricted);
  }
  _unrestricted = false;
  // At the top end a list position of 1 gives 0.5, the closed page. With a sensitivity and
  // activation size of 1, a pull to 1.2 gives 0.7 and stays closed, while 1.5 gives 1 and opens.
  _currentValue = position.y + (_options.IsTop ? -kMiddle : kMiddle);

  if (_options.AntiScrollSnap && _options.AntiScrollSnap->CurrentPage() == blocked) return;
  if (glm::distance(position, _currentPosition) < kLeastMove || _manualDragEvent || IsOpened()) return;
  Follow(position.y);
  _currentPosition = position;
}

void UIScrollSnapLinker::Follow(float y) {
  const bool isPulled = _options.IsTop ? y > 1 : y < 0;
  if (isPulled) SetScrollSnapPosition(_currentValue);
  CheckPage();
  if (y < 0 || y > 1) return;
  if (IsOpened()) return SetScrollSnapPosition(y);
  // While the list is near its own end the view is held at the middle; further away it follows the
  // list towards the other side.
  SetScrollSnapPosition(_options.IsTop ? std::min(y, kMiddle) : std::max(y, kMiddle));
}

void UIScrollSnapLinker::CheckPage() {
  const bool isTop = _options.IsTop;
  const float value = _currentValue;
  const float pull = _options.Sensitivity * value;
  const bool isNearOwnEnd = isTop ? value >= kMiddle : value <= kMiddle;
  const bool isBlocked = _scrollSnap->CurrentPage() == _options.BlockManualPageSelect;

  if (isTop ? pull >= _options.ActivateSize : pull <= _options.ActivateSize) {
    // _currentPage is left alone here, so OnPageSelect sees a new page and sets _manualDragEvent,
    // which holds off the list.
    ChangePage(_options.OpenedPage, false, false);
  } else if (isTop ? value <= 0 : value >= 1) {
    ChangePage(_options.BlockManualPageSelect, true, false);
  } else if (isTop && value >= 1) {
    ChangePage(_options.OpenedPage, true, false);
  } else if (isNearOwnEnd ? isBlocked : IsOpened()) {
    ChangePage(kClosedPage, true, false);
  }
}

void UIScrollSnapLinker::ChangePage(int page, bool setCurrentPage, bool force) {
  if (page == _currentPage && !force) return;
  // Recorded before the snap view is told, so that OnPageSelect finds no change and does not send
  // a blocked page back to the closed one.
  if (setCurrentPage) _currentPage = page;
  if (force || page != _scrollSnap->CurrentPage()) _scrollSnap->ChangePage(page);
}

void UIScrollSnapLinker::SetScrollSnapPosition(float position) {
  _scrollSnap->SetVerticalNormalizedPosition(Clamp01(position));
  _scrollSnap->StopGlide();
}

void UIScrollSnapLinker::OnPageSelect(int page) {
  if (std::exchange(_currentPage, page) == page) return;
  _manualDragEvent = page == _options.OpenedPage;
  if (page == _options.BlockManualPageSelect) ChangePage(kClosedPage, true, false);
}

void UIScrollSnapLinker::OnSelectionChangeEndEvent(int page) {
  _manualDragEvent = false;
  // Catches up with the list, whose moves were ignored in the meantime.
  if (page != _options.OpenedPage) Refresh();
}

void UIScrollSnapLinker::OnAntiScrollSnapSelectionChangeStartEvent(int page) {
  // Both snap views must use the same number for the blocked page, since one option is compared
  // with either.
  if (page == _options.BlockManualPageSelect) {
    ChangePage(page, true, true);
  } else if (_currentPage == _options.BlockManualPageSelect) {
    Refresh();
  }
}

}  // namespace Kavento::Faceton
