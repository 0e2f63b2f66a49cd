#pragma once

#include "engine/ui/graphic.h"

namespace Kavento::Faceton {

class CoroutineManager;
class IUITweener;

/// A backdrop that sets one element off from its surroundings, by taking it as its child for a while.
class UIWhiteBackgroundImage : public Component {
 public:
  UIWhiteBackgroundImage(Handle<Graphic> image, Handle<IUITweener> backgroundTweener)
      : _image(std::move(image)), _backgroundTweener(std::move(backgroundTweener)) {}

  void Activate(GameObject& parent, GameObject& target);
  void Deactivate();
  /// Hands the target back to the parent, and leaves the tree.
  void Reset();

 private:
  Handle<Graphic> _image;
  Handle<IUITweener> _backgroundTweener;
  Injected<CoroutineManager> _coroutineManager;
  Handle<GameObject> _target;
  Handle<GameObject> _parent;
};

}  // namespace Kavento::Faceton
