#pragma once

#include "engine/core/date_time.h"
#include "state/models/magic_items_model.h"

namespace Kavento::Faceton {

class GameConfig;

/// The instant, in UTC, at which the local day began; by which a reward's day is recorded.
DateTime StartOfLocalDay(int daysFromToday = 0);

/// Whether a reward is due, given the day of the last one and the minutes after midnight that the next day must wait.
bool IsDailyRewardDue(DateTime lastRewardDay, int rewardMinutes);

/// Draws kinds of booster by their weights, and a count for each, within the remote bounds. It may draw nothing.
BoosterMap DrawDailyRewards(const GameConfig& config);

}  // namespace Kavento::Faceton
