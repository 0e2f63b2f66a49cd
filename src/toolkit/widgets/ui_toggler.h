#pragma once

#include "engine/ui/scroll_snap.h"
#include "engine/ui/selectable.h"

namespace Kavento::Faceton {

class IUITweener;

/// A switch made of a page-snap view, on at its first page and off at its second. It can be tapped or dragged.
class UIToggler : public Component {
 public:
  /// The tweener runs from the off look to the on look.
  UIToggler(std::string itemId, Handle<Button> button, Handle<ScrollSnap> scrollSnap, Handle<IUITweener> tweener)
      : _itemId(std::move(itemId)),
        _button(std::move(button)),
        _scrollSnap(std::move(scrollSnap)),
        _tweener(std::move(tweener)) {}

  virtual bool IsEnable() const { return _enable; }
  virtual void SetIsEnable(bool enable);

  /// Without a host the look changes at once. A switch that lacks its id, button or view stays inert.
  virtual void Initialize(bool state, Component* coroutineManager, Action<bool> callback);
  /// Hides the row that the button is in.
  virtual void Disable();

  void SetCoroutineManager(Component* coroutineManager) { _coroutineManager = coroutineManager; }
  void ChangeIfNeed(int needPage);

 protected:
  virtual Routine InitializeCoroutine();
  virtual void OnSelectionPageChangedEvent(int page);

 private:
  void OnClick();
  void Flip();

  std::string _itemId;
  Handle<Button> _button;
  Handle<ScrollSnap> _scrollSnap;
  Handle<IUITweener> _tweener;
  bool _enable = false;
  Action<bool> _callback;
  Handle<Component> _coroutineManager;
};

}  // namespace Kavento::Faceton
