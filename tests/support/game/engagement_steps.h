#pragma once

#include <string>
#include <vector>

#include "support/game/game_test.h"

namespace Kavento::Faceton {

/// Before the launch: the achievements' promotion and their tutorial have been seen.
void SkipAchievementIntroductions();
/// Sets the wall clock, as the player would, to a local time.
void SetLocalTime(GameTest& game, DateTime time);
/// Loads the main menu anew, and waits for it to show; its popups are left open.
void ReopenMainMenu(GameTest& game);

/// Counts that many steps towards an achievement.
void AdvanceAchievement(GameEnums::AchievementType type, int steps);
/// The names of the pages of the open reward dialog's prizes, in order.
std::vector<std::string> PrizePages(GameTest& game);
/// The size of the prize picture's preview, once it has loaded.
IVec2 PrizePictureSize(GameTest& game);
/// The key of the daily picture of a date.
std::string DailyPictureOf(GameTest& game, DateTime date);
/// Stores progress for a picture as if it had been coloured that far; 1 completes it.
void StoreProgress(GameTest& game, const std::string& key, float progress);

}  // namespace Kavento::Faceton
