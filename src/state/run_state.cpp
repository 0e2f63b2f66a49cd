/*
 * Resets the values that live in memory for one run, and reads and writes the flags and dates that
 * outlast it. The first kind are static members, which would otherwise carry over when a new game
 * starts in the same process, so ForgetTheRun is registered with Runtime to clear them. The second
 * kind have no copy in RunState: their accessors go to UserPrefsManager or the key-value store at
 * each call, and the reset leaves them alone.
 */
#include "state/run_state.h"

#include "engine/core/injected.h"
#include "engine/scene/runtime.h"
#include "engine/storage/key_value_store.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

using Key = GameEnums::UserPrefsKeys;
using UserPrefsManager::GetBoolean;
using UserPrefsManager::SetBoolean;

constexpr std::string_view kLastOpenKey = "last_open__date_time";
constexpr std::string_view kLastImagesLoadingKey = "last_images_loading_date";

// Text that does not parse becomes a default DateTime, so callers need no separate check for a
// date that was never set.
DateTime GetDate(std::string_view key) {
  return DateTime::Parse(Inject<KeyValueStore>().GetString(key)).value_or(DateTime());
}

// With isSaved false the date changes in the store at once but waits there for a later Save(), so
// that it can reach the disk together with other changes.
void SetDate(std::string_view key, DateTime time, bool isSaved = true) {
  auto& store = Inject<KeyValueStore>();
  store.SetString(key, time.ToString());
  if (isSaved) store.Save();
}

/// What one run hands from screen to screen is none of the next run's business.
void ForgetTheRun() {
  // These values repeat the initialisers in the header, one line for each static member. A member
  // added there needs a line here too, or its value passes into the next game.
  RunState::IsNewUser = false;
  RunState::IsStartNewSession = false;
  RunState::StartSessionTime = 0;
  RunState::SkipRestart = false;
  RunState::IgnoreNextPause = false;
  RunState::TimeLastUpdateDataBase = {};
  RunState::IsShowGDPR = false;
  // Resets only the "not needed" half of GdprAcceptedOrNotNeeded(). The acceptance itself is in
  // the preferences and survives.
  RunState::GdprNotNeeded = false;
  RunState::GdprShowTimeMs = 0;
  RunState::ImageItemKey = {};
  RunState::ViewMode = GameEnums::ImageListMode::None;
  RunState::CategoryItemKey = {};
  RunState::DailyDate = {};
  RunState::ViewerSource = {};
  RunState::ImageColoringMode = {};
  RunState::StartGameState = {};
  RunState::StartLoadingImage = 0;
  RunState::StartLoadingImageWithoutAds = 0;
  RunState::MusicItemKey = {};
  RunState::NewUnlockedMusics = 0;
  RunState::TimeOfLastHintUsed = 0;
  RunState::CurrentHintCount = 0;
  RunState::IsShowBoosterAnimInThisSession = false;
  RunState::WasFinishedColorSymbol = false;
  RunState::TutorShowed = false;
  RunState::SkipAds = false;
  RunState::AnimatedItemKey = {};
  RunState::LastUnlockImage = {};
  RunState::NewImagesCount = 0;
  RunState::CanShowNewImagesCount = false;
  RunState::CanShowNewContentPanel = false;
  RunState::MyWorksShowFinished = false;
  RunState::GoToAchievements = false;
  RunState::AutoClaimAchievement = false;
  RunState::CheckAchievementsAtLogin = false;
  RunState::LastToastAchievementType = GameEnums::AchievementType::None;
  RunState::CurrentOperation = {};
  RunState::PicsCount = 0;
}

// The comma expression runs the registration while this constant is being initialised, and yields
// true just to give the constant a value. Nothing reads it, hence the attribute.
[[maybe_unused]] const bool kForgottenByEachGame = (Runtime::AddFreshStart(ForgetTheRun), true);

}  // namespace

bool RunState::GdprAccepted() { return GetBoolean(Key::gdpr); }
void RunState::SetGdprAccepted(bool value) { SetBoolean(Key::gdpr, value, true); }

bool RunState::AreasAvailable() { return GetBoolean(Key::areas_available); }
void RunState::SetAreasAvailable(bool value) { SetBoolean(Key::areas_available, value, true); }

bool RunState::AreasInterAvailable() { return GetBoolean(Key::areas_inter_available); }
void RunState::SetAreasInterAvailable(bool value) { SetBoolean(Key::areas_inter_available, value, true); }

bool RunState::IsShowSuperEasy() { return GetBoolean(Key::is_show_super_easy); }
void RunState::SetIsShowSuperEasy(bool value) { SetBoolean(Key::is_show_super_easy, value, true); }

bool RunState::IsIgnorePlayAdsWindow() { return GetBoolean(Key::is_ignore_play_ads_window); }
void RunState::SetIsIgnorePlayAdsWindow(bool value) { SetBoolean(Key::is_ignore_play_ads_window, value, true); }

bool RunState::IsNewUserVersion() { return GetBoolean(Key::first_new_version); }
void RunState::SetIsNewUserVersion(bool value) { SetBoolean(Key::first_new_version, value, true); }

DateTime RunState::LastOpenDateTime() { return GetDate(kLastOpenKey); }
// Passes false so that the caller picks the moment of saving:
// RuntimeGameConfig::ProgressDaylyAchievement counts the day, sets this date and then saves both.
void RunState::SetLastOpenDateTime(DateTime time) { SetDate(kLastOpenKey, time, false); }

DateTime RunState::LastImagesLoadingDate() { return GetDate(kLastImagesLoadingKey); }
// Leaves isSaved at its default, so unlike the last opening this date is saved at once.
void RunState::SetLastImagesLoadingDate(DateTime time) { SetDate(kLastImagesLoadingKey, time); }

}  // namespace Kavento::Faceton
