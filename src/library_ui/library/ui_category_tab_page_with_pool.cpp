#include "library_ui/library/ui_category_tab_page_with_pool.h"

#include "engine/core/signal_bus.h"
#include "engine/scene/runtime.h"
#include "library_ui/lists/scroll_view_with_pool.h"
#include "shell/signals/main_menu_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/scrolling/scroll_rect_ensure_visible.h"

namespace Kavento::Faceton {
namespace {

constexpr float kMarginAfterEvenCount = 500;

}  // namespace

const bool UICategoryTabPageWithPool::_forgottenByEachGame = (Runtime::AddFreshStart([] { _lastItem.clear(); }), true);

void UICategoryTabPageWithPool::Activate() {
  SetStatus(true);
  _signalBus->Fire(ActivateLibraryScrollRectSignal{Owner().GetComponentInParent<ScrollRect>()});
}

void UICategoryTabPageWithPool::ShowHintAtFirstItem() { RuntimeGameConfig::AnimatedItemKey = Pool().ShowHintAnim(); }

Routine UICategoryTabPageWithPool::ReturnToScrollPosition() {
  co_await NextFrame();
  const std::optional<Vec2> place = Pool().WorldPointOf(_lastItem);
  if (!place) co_return;
  _lastItem.clear();
  ScrollRectEnsureVisible& view = *Owner().GetComponentInParent<ScrollRectEnsureVisible>();
  view.ScrollToItem(view.ScrollTransform().InverseTransformPoint(*place), false);
}

void UICategoryTabPageWithPool::OnDisable() { _lastItem = RuntimeGameConfig::ImageItemKey; }

void UICategoryTabPageWithPool::SetStatus(bool status) {
  Owner().SetActive(status);
  if (status) Pool().UpdateContentSize(EndMargin());
}

/// An odd count keeps the room that the page had.
float UICategoryTabPageWithPool::EndMargin() const {
  return Pool().ItemCount() % 2 == 0 ? kMarginAfterEvenCount : Pool().AdvSize();
}

}  // namespace Kavento::Faceton
