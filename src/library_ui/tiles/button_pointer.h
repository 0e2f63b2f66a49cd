#pragma once

#include <limits>
#include <optional>

#include "engine/core/types.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace Kavento::Faceton {

/// Tells a tap from a long tap on a tile of a scrolling list. The press that stops a moving list is neither.
class ButtonPointer : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  void InitTap(Action<> callback) { _actionTap = std::move(callback); }
  /// A press held long enough is a long tap, and no tap when it ends, whether or not there is a callback for it.
  void InitLongTap(Action<> callback) { _actionLongTap = std::move(callback); }

  /// Presses are ignored while the list moves, and for a moment after it has come to rest.
  void SetDraging(bool draging);

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

 private:
  void OnDisable() override { CancelPress(); }
  void CancelPress();
  Routine CoLongPress();

  Action<> _actionTap;
  Action<> _actionLongTap;
  /// Where the press began that may still become a tap.
  std::optional<Vec2> _mousePos;
  RoutineHandle _longPress;
  double _lastDragTime = -std::numeric_limits<double>::infinity();
  bool _isDraging = false;
};

}  // namespace Kavento::Faceton
