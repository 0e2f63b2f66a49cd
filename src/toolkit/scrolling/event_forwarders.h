#pragma once

#include "engine/ui/scroll_rect.h"

namespace Kavento::Faceton {

/// Passes the drags on its object to a scroll view, when it has one.
class SimpleScrollRectEventSender : public Component, public IDragHandler {
 public:
  explicit SimpleScrollRectEventSender(Handle<ScrollRect> parentScrollRect)
      : _parentScrollRect(std::move(parentScrollRect)) {}

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 private:
  Handle<ScrollRect> _parentScrollRect;
};

struct ForwardingOptions {
  bool Drag = true;
  bool BeginDrag = true;
  bool EndDrag = true;
  bool PointerDown = true;
  bool PointerUp = true;
  bool PointerClick = true;
  /// A SimpleScrollRectEventSender, which would pass a drag on once more, is skipped unless it is on one of these.
  std::vector<Handle<GameObject>> Whitelisted;
  std::vector<Handle<Component>> Blacklisted;
};

/// Lets the pointer events that its object takes also reach the nearest ancestor that can handle them.
class UIEventSurviveForParent : public Component,
                                public IDragHandler,
                                public IPointerDownHandler,
                                public IPointerUpHandler,
                                public IPointerClickHandler {
 public:
  explicit UIEventSurviveForParent(ForwardingOptions options = {}) : _propagate(std::move(options)) {}

  bool isBlockingAll() const;

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData& event) override;

 private:
  template <class Handler>
  void Handle_onSomeParent(void (Handler::*hear)(const PointerEventData&), const PointerEventData& event) const;
  bool MayHear(const Component& component) const;

  ForwardingOptions _propagate;
  /// No drag has begun since the press.
  bool _currentClick = true;
};

}  // namespace Kavento::Faceton
