/*
 * Works out whether the rating dialog is due and opens it. Stored preferences hold the version
 * last seen, the completed count at which it started, the index of the next position and the date
 * of the last offer. A change of version resets them before they are read, and each offer moves
 * the index on and stamps the date.
 */
#include "coloring/finish/rate_us_offer.h"

#include "engine/core/application.h"
#include "engine/core/signal_bus.h"
#include "engine/core/string_utils.h"
#include "shell/config/game_config.h"
#include "shell/network/internet_manager.h"
#include "shell/signals/image_list_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::RemoteConfigs;
using GameEnums::UserPrefsKeys;

constexpr int kDaysBetweenOffers = 3;

void SetLastOfferDate(DateTime date) {
  UserPrefsManager::SetString(UserPrefsKeys::last_show_rate_as_date, date.ToString("yyyy-MM-dd"), true);
}

bool WasOfferedLately() {
  const auto last = DateTime::Parse(UserPrefsManager::GetString(UserPrefsKeys::last_show_rate_as_date));
  // An offer on day 10 blocks days 10 to 12, and day 13 is free again. A missing or unreadable
  // date blocks nothing.
  return last && last->AddDays(kDaysBetweenOffers) > DateTime::Today();
}

void StartOverForNewVersion(int completed) {
  // From here on it runs once for each change of version; afterwards the stored version matches.
  if (UserPrefsManager::GetString(UserPrefsKeys::last_version) == Application::Version()) return;
  UserPrefsManager::SetString(UserPrefsKeys::last_version, Application::Version(), false);
  // The picture just finished is already in the count, so one is taken off to make it the first of
  // this version: with 8 completed the start is 7. The maximum keeps an empty count from giving
  // -1.
  UserPrefsManager::SetInt(UserPrefsKeys::new_version_start_pics_count, std::max(completed - 1, 0), false);
  UserPrefsManager::SetInt(UserPrefsKeys::show_rate_us_index, 0, false);
  // Exactly three days back is just enough for WasOfferedLately to say no, so the old version's
  // last offer does not hold up the new one.
  SetLastOfferDate(DateTime::Today().AddDays(-kDaysBetweenOffers));
}

/// None when any of them is not a number.
std::vector<int> ParsePositions(std::string_view text) {
  std::vector<int> positions;
  for (const std::string_view piece : SplitViews(text, '-')) {
    const std::optional<int> position = ParseNumber<int>(piece);
    // One bad piece drops the whole list, and an empty list means that no offer is made.
    if (!position) return {};
    positions.push_back(*position);
  }
  return positions;
}

}  // namespace

bool OfferRateUs() {
  if (!InternetManager::CheckInternetConnection()) return false;
  if (UserPrefsManager::GetBoolean(UserPrefsKeys::disable_rateus)) return false;
  const int completed = std::ssize(Inject<RuntimeGameConfig>().CompletedImages());
  // Must run before the index and the start count are read below, as it may reset both.
  StartOverForNewVersion(completed);

  const GameConfig& config = Inject<GameConfig>();
  const std::vector<int> positions = ParsePositions(config.GetRemoteConfigValue(RemoteConfigs::rate_us_position));
  const int index = UserPrefsManager::GetInt(UserPrefsKeys::show_rate_us_index);
  const int startCount = UserPrefsManager::GetInt(UserPrefsKeys::new_version_start_pics_count);
  // Past the end, all of this version's offers have been made.
  if (index < 0 || index >= std::ssize(positions)) return false;
  // With positions 1, 5 and 10, index 1 and a start of 7, the offer is due from 12 completed
  // pictures. As more are accepted too, one held back by the three days comes with a later
  // picture.
  if (completed - startCount < positions[index] || WasOfferedLately()) return false;

  Inject<SignalBus>().Fire(
      ShowRateUsDialogSignal{.Native = config.GetRemoteConfigBooleanValue(RemoteConfigs::show_native_review),
                             .First = index == 0 && startCount == 0});
  // Moves on as soon as the dialog is requested, whatever the player answers.
  UserPrefsManager::SetInt(UserPrefsKeys::show_rate_us_index, index + 1, false);
  SetLastOfferDate(DateTime::Today());
  return true;
}

}  // namespace Kavento::Faceton
