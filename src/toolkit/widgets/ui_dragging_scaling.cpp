/*
 * Plays a tween forward on press and backward on release or at the end of a drag.
 */
#include "toolkit/widgets/ui_dragging_scaling.h"

#include "shell/lifecycle/coroutine_manager.h"
#include "toolkit/tweens/iui_tweener.h"

namespace Kavento::Faceton {

void UIDraggingScaling::OnPointerDown(const PointerEventData& /*event*/) {
  _draging = false;
  _tweener->Play(true, _coroutineManger);
}

void UIDraggingScaling::OnPointerUp(const PointerEventData& /*event*/) {
  // After a drag OnEndDrag does this instead, so the tween plays back once.
  if (!_draging) _tweener->Play(false, _coroutineManger);
}

void UIDraggingScaling::OnEndDrag(const PointerEventData& /*event*/) {
  if (_draging) _tweener->Play(false, _coroutineManger);
}

}  // namespace Kavento::Faceton
