#pragma once

#include <memory>
#include <string>

#include "state/models/game_events_model.h"

/// What follows from the events' records alone, whatever the player has done.
namespace Kavento::Faceton::GameEventRules {

/// "2-1" for the first level of the second stage; both count from 1.
std::string LevelKey(int stage, int level);

/// Whether it has levels, and every one that its stages need.
bool IsPlayable(const GameEventModel& event);

/// The first event that is announced or running, else the one that ended last within 30 days, else null. One that
/// would be chosen but is not playable is logged and passed over.
std::shared_ptr<GameEventModel> GetCurrentEvent(const GameEventsModel& events, DateTime now);

/// Gives each level its goal: the pictures up to and including its own. Pictures of no level are logged and dropped.
void SetGoalCount(GameEventModel& event);

}  // namespace Kavento::Faceton::GameEventRules
