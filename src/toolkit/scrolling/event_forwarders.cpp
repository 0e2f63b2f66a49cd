#include "toolkit/scrolling/event_forwarders.h"

namespace Kavento::Faceton {
namespace {

template <class T>
bool Lists(const std::vector<Handle<T>>& list, const T& entry) {
  return std::ranges::find(list, &entry, &Handle<T>::Get) != list.end();
}

}  // namespace

void SimpleScrollRectEventSender::OnBeginDrag(const PointerEventData& event) {
  if (_parentScrollRect) _parentScrollRect->OnBeginDrag(event);
}

void SimpleScrollRectEventSender::OnDrag(const PointerEventData& event) {
  if (_parentScrollRect) _parentScrollRect->OnDrag(event);
}

void SimpleScrollRectEventSender::OnEndDrag(const PointerEventData& event) {
  if (_parentScrollRect) _parentScrollRect->OnEndDrag(event);
}

bool UIEventSurviveForParent::isBlockingAll() const {
  return !(_propagate.Drag || _propagate.BeginDrag || _propagate.EndDrag || _propagate.PointerDown ||
           _propagate.PointerUp || _propagate.PointerClick);
}

void UIEventSurviveForParent::OnBeginDrag(const PointerEventData& event) {
  _currentClick = false;
  if (!_propagate.BeginDrag) return;
  Handle_onSomeParent(&IDragHandler::OnInitializePotentialDrag, event);
  Handle_onSomeParent(&IDragHandler::OnBeginDrag, event);
}

void UIEventSurviveForParent::OnDrag(const PointerEventData& event) {
  if (_propagate.Drag) Handle_onSomeParent(&IDragHandler::OnDrag, event);
}

void UIEventSurviveForParent::OnEndDrag(const PointerEventData& event) {
  if (_propagate.EndDrag) Handle_onSomeParent(&IDragHandler::OnEndDrag, event);
}

void UIEventSurviveForParent::OnPointerDown(const PointerEventData& event) {
  _currentClick = true;
  if (_propagate.PointerDown) Handle_onSomeParent(&IPointerDownHandler::OnPointerDown, event);
}

void UIEventSurviveForParent::OnPointerUp(const PointerEventData& event) {
  if (_propagate.PointerUp) Handle_onSomeParent(&IPointerUpHandler::OnPointerUp, event);
}

void UIEventSurviveForParent::OnPointerClick(const PointerEventData& event) {
  if (_propagate.PointerClick && _currentClick) Handle_onSomeParent(&IPointerClickHandler::OnPointerClick, event);
}

template <class Handler>
void UIEventSurviveForParent::Handle_onSomeParent(void (Handler::*hear)(const PointerEventData&),
                                                  const PointerEventData& event) const {
  for (const GameObject* ancestor = Owner().Parent(); ancestor; ancestor = ancestor->Parent()) {
    std::vector<Handler*> handlers = ancestor->GetComponents<Handler>();
    std::erase_if(handlers, [this](Handler* handler) { return !MayHear(dynamic_cast<Component&>(*handler)); });
    for (Handler* handler : handlers) (handler->*hear)(event);
    if (!handlers.empty()) return;
  }
}

bool UIEventSurviveForParent::MayHear(const Component& component) const {
  if (Lists(_propagate.Blacklisted, component)) return false;
  return Lists(_propagate.Whitelisted, component.Owner()) ||
         !dynamic_cast<const SimpleScrollRectEventSender*>(&component);
}

}  // namespace Kavento::Faceton
