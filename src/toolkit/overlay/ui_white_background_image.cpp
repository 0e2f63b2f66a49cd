#include "toolkit/overlay/ui_white_background_image.h"

#include "shell/lifecycle/coroutine_manager.h"
#include "toolkit/tweens/iui_tweener.h"

namespace Kavento::Faceton {

void UIWhiteBackgroundImage::Activate(GameObject& parent, GameObject& target) {
  _image->RaycastTarget = true;
  _parent = parent;
  _target = target;
  Owner().SetParent(&parent);
  target.SetParent(&Owner(), true);
  Owner().SetAsFirstSibling();
  _backgroundTweener->Play(true, _coroutineManager);
}

void UIWhiteBackgroundImage::Deactivate() {
  _image->RaycastTarget = false;
  _backgroundTweener->Play(false, _coroutineManager);
}

void UIWhiteBackgroundImage::Reset() {
  if (_target) _target->SetParent(_parent, true);
  Owner().SetParent(nullptr);
  Owner().SetAsFirstSibling();
}

}  // namespace Kavento::Faceton
