/*
 * Switches a pooled category page on and off, sizes its content and announces the shared scroll
 * view when it opens.
 */
#include "library_ui/library/ui_category_tab_page_with_pool.h"

#include "engine/core/signal_bus.h"
#include "library_ui/lists/scroll_view_with_pool.h"
#include "shell/signals/main_menu_signals.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {
namespace {

constexpr float kMarginAfterEvenCount = 500;

}  // namespace

void UICategoryTabPageWithPool::Activate() {
  SetStatus(true);
  _signalBus->Fire(ActivateLibraryScrollRectSignal{Owner().GetComponentInParent<ScrollRect>()});
}

// The key becomes empty when the first picture is out of view.
void UICategoryTabPageWithPool::ShowHintAtFirstItem() { RuntimeGameConfig::AnimatedItemKey = Pool().ShowHintAnim(); }

void UICategoryTabPageWithPool::SetStatus(bool status) {
  Owner().SetActive(status);
  // Sized only when shown, after the object is active. With 8 pictures the margin is 500; with 7
  // it is the pool's AdvSize().
  if (status) Pool().UpdateContentSize(EndMargin());
}

/// An odd count keeps the room that the page had.
float UICategoryTabPageWithPool::EndMargin() const {
  return Pool().ItemCount() % 2 == 0 ? kMarginAfterEvenCount : Pool().AdvSize();
}

}  // namespace Kavento::Faceton
