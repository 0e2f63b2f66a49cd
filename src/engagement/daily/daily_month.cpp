/*
 * Compares and names months for the daily pictures, treating a month as the date of its first day.
 */
#include "engagement/daily/daily_month.h"

#include <algorithm>

#include "shell/localization/localization_manager.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {

// The year counts too, so March of two different years does not match.
bool IsSameMonth(DateTime a, DateTime b) { return FirstOfMonth(a) == FirstOfMonth(b); }

DateTime FirstOfMonth(DateTime date) { return {date.Year(), date.Month(), 1}; }

// The number is padded to two digits, so March reads the key month_03.
std::string GetMonthName(int month) { return LocalizationManager::GetValue(fmt::format("month_{:02}", month)); }

int GetFinishedDaysInMonth(const ImageMap& dailyImages, DateTime date) {
  return static_cast<int>(std::ranges::count_if(dailyImages, [date](const auto& daily) {
    return IsSameMonth(daily.second->DailyDate(), date) && RuntimeGameConfig::Instance->IsImageInCompleted(daily.first);
  }));
}

}  // namespace Kavento::Faceton
