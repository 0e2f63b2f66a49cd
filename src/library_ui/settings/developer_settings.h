#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/widget.h"

namespace Kavento::Faceton {

/// An unmarked area that acts on a quick run of taps, which no player makes by accident.
class HiddenButton : public Component, public IPointerClickHandler {
 public:
  /// The run has to come within `seconds` of its first tap.
  HiddenButton(int taps, double seconds, Action<> action)
      : _taps(taps), _seconds(seconds), _action(std::move(action)) {}

  void OnPointerClick(const PointerEventData& event) override;

 private:
  int _taps;
  double _seconds;
  Action<> _action;
  int _count = 0;
  double _firstTapTime = 0;
};

/// Puts the three hidden buttons on the settings' panel and, in debug mode, the developers' rows at the end of its
/// list.
void AddDeveloperSettings(Node panel, Node list);

}  // namespace Kavento::Faceton
