/*
 * Watches the speed of a drag and signals the current list when fast movement starts and ends,
 * with a routine that waits for it to slow down.
 */
#include "library_ui/lists/ui_category_scroll_rect.h"

#include "engine/core/signal_bus.h"
#include "engine/render/display.h"
#include "engine/ui/scroll_rect.h"
#include "shell/signals/image_list_signals.h"

namespace Kavento::Faceton {
namespace {

/// A list is fast above this many screen heights a second.
constexpr float kFastSpeed = 0.1f;

}  // namespace

UICategoryScrollRect::UICategoryScrollRect(ScrollRect& scrollRect) : _scrollRect(scrollRect) {}

void UICategoryScrollRect::SetListType(std::string listType) {
  _listType = std::move(listType);
  _signalBus->Fire(OnUIImageListEndDragSignal{_listType});
}

void UICategoryScrollRect::OnDrag(const PointerEventData& /*event*/) {
  // One wait at a time, so the many drag events of a single movement send one start signal.
  if (!_stopWait && IsFast()) _stopWait = StartRoutine(CoWaitForRest());
}

bool UICategoryScrollRect::IsFast() const {
  // Takes the vertical speed, or the horizontal one if the view isn't vertical. On a screen 2000
  // high, fast means above 200 a second.
  return std::abs(_scrollRect->Velocity[_scrollRect->Vertical ? 1 : 0]) > Display::Size().y * kFastSpeed;
}

Routine UICategoryScrollRect::CoWaitForRest() {
  _signalBus->Fire(OnUIImageListStartDragSignal{_listType});
  // Checked by the routine because a list can glide on after the drag events stop.
  co_await WaitUntil([this] { return !IsFast(); });
  _signalBus->Fire(OnUIImageListEndDragSignal{_listType});
}

}  // namespace Kavento::Faceton
