#pragma once

#include <string>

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
/// The key of the daily picture of a date.
std::string DailyPictureOf(GameTest& game, DateTime date);
/// Stores progress for a picture as if it had been coloured that far; 1 completes it.
void StoreProgress(GameTest& game, const std::string& key, float progress);

}  // namespace Kavento::Faceton
