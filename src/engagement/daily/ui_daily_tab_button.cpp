/*
 * Shows the day of the month on both looks of the tab's icon and decides whether the dot is lit.
 * ShowToday() runs at the start and from the day watch, and OnStatusChanged() puts the dot out and
 * saves the day.
 */
#include "engagement/daily/ui_daily_tab_button.h"

#include "engagement/daily/day_watch.h"
#include "engine/core/date_time.h"
#include "toolkit/prefs/user_prefs_manager.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {

using GameEnums::UserPrefsKeys;

void UIDailyTabButton::Awake() {
  ShowToday();
  StartRoutine(CoWatchDay([this] { ShowToday(); }));
}

void UIDailyTabButton::ShowToday() {
  const DateTime today = DateTime::Today();
  _dailyActiveButtonDate->SetText(std::to_string(today.Day()));
  _dailyInactiveButtonDate->SetText(std::to_string(today.Day()));
  // The default of -1 matches no day of the year, so the dot can light before any day was saved.
  _badge->SetActive(UserPrefsManager::GetBoolean(UserPrefsKeys::first_new_image_started) &&
                    UserPrefsManager::GetInt(UserPrefsKeys::daily_badge_day, -1) != today.DayOfYear());
  // A tab that is already open when the day changes counts as visited at once.
  OnStatusChanged(IsActive());
}

void UIDailyTabButton::OnStatusChanged(bool status) {
  // With the dot out nothing is saved, so a visit before first_new_image_started does not use up
  // that day's dot.
  if (!status || !_badge->ActiveSelf()) return;
  _badge->SetActive(false);
  UserPrefsManager::SetInt(UserPrefsKeys::daily_badge_day, DateTime::Today().DayOfYear(), true);
}

UIDailyTabButton& BuildDailyTabButton(Node bar) {
  const Widget<UIDailyTabButton> button =
      AddTabButton<UIDailyTabButton>(bar, {GameEnums::MainMenuTabs::Daily, "daily", "calendar", "calendar-fill"});
  const auto addNumber = [&button](std::string_view look, Color ink) {
    return Theme::Label(button.Part<Image>(look), "Today", Theme::kTitle.Sized(26).In(ink).Center()).Top(14);
  };
  button->_dailyInactiveButtonDate = addNumber("Pill/Idle", Theme::kSecondary);
  button->_dailyActiveButtonDate = addNumber("Pill/Selected", Theme::kCard);
  button->_badge = AddTabDot(button);
  return *button;
}

}  // namespace Kavento::Faceton
