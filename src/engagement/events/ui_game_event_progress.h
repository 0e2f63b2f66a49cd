#pragma once

#include "engagement/events/ui_game_event_stage_bar.h"

namespace Kavento::Faceton {

class UITimer;

/// The event's progress on its page of the library, with the countdown to its end.
class UIGameEventProgress : public UIGameEventStageBar {
 public:
  /// The caption and the timer share a parent, which shows while there is something to count down for.
  explicit UIGameEventProgress(Handle<UITimer> timer) : _timer(std::move(timer)) {}

  void InitTimer();

 private:
  void Start() override { ShowCurrent(); }

  Handle<UITimer> _timer;
};

}  // namespace Kavento::Faceton
