#pragma once

#include <string>

#include "engine/core/injected.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace Kavento {
class ScrollRect;
class SignalBus;
}  // namespace Kavento

namespace Kavento::Faceton {

/// On a scroll view: tells the tiles of its list when it begins to move fast, and when it has slowed down again.
class UICategoryScrollRect : public Component, public IDragHandler {
 public:
  explicit UICategoryScrollRect(ScrollRect& scrollRect);

  /// Also tells that list that it rests.
  void SetListType(std::string listType);

  void OnDrag(const PointerEventData& event) override;

 private:
  bool IsFast() const;
  Routine CoWaitForRest();

  Injected<SignalBus> _signalBus;

  Handle<ScrollRect> _scrollRect;
  std::string _listType;
  RoutineHandle _stopWait;
};

}  // namespace Kavento::Faceton
