/*
 * Shows the countdown and starts it towards the event's end, or hides it once the event is
 * finished or all completed.
 */
#include "engagement/events/ui_game_event_progress.h"

#include "engagement/events/game_events_manager.h"
#include "toolkit/widgets/ui_timer.h"

namespace Kavento::Faceton {

void UIGameEventProgress::InitTimer() {
  const bool isRunning = !_events->IsFinished() && !_events->IsAllCompleted();
  _timer->Owner().Parent()->SetActive(isRunning);
  if (isRunning) _timer->StartTimer(_events->GetEventEndTime());
}

}  // namespace Kavento::Faceton
