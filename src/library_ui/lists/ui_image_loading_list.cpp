/*
 * Keeps the optional occlusion view in step with the tiles as they are created and replaced.
 */
#include "library_ui/lists/ui_image_loading_list.h"

#include "engine/core/signal_bus.h"
#include "shell/signals/image_list_signals.h"
#include "toolkit/scrolling/ui_scroll_rect_occlusion.h"

namespace Kavento::Faceton {

void UIImageLoadingListBase::UpdateOcclusionView() {
  // CreateItems tests this flag just before it calls here, so later batches do not fire the end of
  // a drag.
  _firstInititalize = false;
  if (!_scrollViewOcclusion) return;
  _scrollViewOcclusion->ReInit();
  _scrollViewOcclusion->UpdateContentSize();
}

void UIImageLoadingListBase::ClearOcclusionView() {
  if (!_scrollViewOcclusion) return;
  _scrollViewOcclusion->ClearItems();
  _scrollViewOcclusion->SetStatusGridComponents(true);
}

void UIImageLoadingListBase::FireEndDrag() const { _signalBus->Fire(OnUIImageListEndDragSignal{_listType}); }

}  // namespace Kavento::Faceton
