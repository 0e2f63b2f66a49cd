/*
 * Translates what happens in the game into named analytics events with their parameters. Most
 * methods make a single `LogEvent` call, while picture, area and booster events go through shared
 * builders so that their common keys stay the same from event to event. Finishing a picture fans
 * out into further milestone events, all driven by the completed total in the picture's report.
 * Methods named for a first or second occurrence contain no check of their own, so the caller
 * decides when they apply. The colour tap counter is the exception: it keeps its count in the user
 * preferences and stops by itself.
 */
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/firebase.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

// Returning a `std::string` makes the parameter hold text, so the event carries "yes" or "no" and
// not a bool.
std::string YesNo(bool value) { return value ? "yes" : "no"; }
// Both spellings are in use: `premium` and the loading flags are sent as yes or no, `animated` as
// true or false. Swapping the helpers would change the values that an event reports.
std::string TrueFalse(bool value) { return value ? "true" : "false"; }
std::string PictureType(bool isDaily) { return isDaily ? "daily" : "regular"; }

/// The end event calls the colour count "color", the other two "color_count".
AnalyticsParameters Describe(const PictureReport& picture, const char* colorCountName,
                             std::initializer_list<std::pair<std::string, AnalyticsValue>> details) {
  // `colorCountName` is used as a key: with "color" and a count of 24, the entry reads color = 24.
  AnalyticsParameters parameters{{"placement", picture.Placement},
                                 {"picture_id", picture.PictureId},
                                 {"category", picture.Category},
                                 {"picture_started_total", picture.PictureStartedTotal},
                                 {"picture_completed_total", picture.PictureCompletedTotal},
                                 {"polygon_count", picture.PolygonCount},
                                 {colorCountName, picture.ColorCount},
                                 {"difficulty", picture.Difficulty},
                                 {"state", picture.State},
                                 {"size", picture.Size}};
  // Adds what is particular to one event. None of the details passed in this file repeats a key
  // from the shared list above, and new ones should keep to that.
  parameters.insert(details);
  return parameters;
}

// Shared by the three area events. Without a `time`, as when an area is started, the event has no
// such key at all, instead of a misleading zero.
AnalyticsParameters DescribeArea(const std::string& pictureId, int countArea, int areaCompletedTotal,
                                 std::optional<float> time = std::nullopt) {
  AnalyticsParameters parameters{
      {"picture_id", pictureId}, {"count_area", countArea}, {"area_completed_total", areaCompletedTotal}};
  // This tests whether a time was given, not its value, so a time of 0 is still sent.
  if (time) parameters["time"] = *time;
  return parameters;
}

AnalyticsParameters DescribeBooster(const std::string& imageId, std::string_view itemId, int progress, uint32_t count) {
  // `AnalyticsValue` has no string view alternative, so the id is copied into a string. The copy
  // also keeps the parameters independent of the caller's buffer.
  return {{"image_id", imageId}, {"booster_id", std::string(itemId)}, {"progress", progress}, {"count", count}};
}

}  // namespace

void AnalyticsManager::SendNextDayAfterSession1() { LogEvent("app_session_1_2"); }
void AnalyticsManager::LogPeviousWeekSessions() { LogEvent("app_5days_login"); }
void AnalyticsManager::LogNotificationOpened(int id) { LogEvent("app_open_notification", {{"id", id}}); }
void AnalyticsManager::AppGDPRAction() { LogEvent("app_gdpr1_action"); }
void AnalyticsManager::AppIDFAShown() { LogEvent("app_idfa_shown"); }
// The action is the constant "continue" here; an answer of ok or cancel goes out through
// `AppIDFAPermissionAction`.
void AnalyticsManager::AppIDFAAction() { LogEvent("app_idfa_action", {{"action", "continue"}}); }
void AnalyticsManager::ShowPushRequest() { LogEvent("app_push_request_shown"); }
void AnalyticsManager::SendConfirmUserDataErase() { LogEvent("custom_user_data_erase"); }

void AnalyticsManager::AppIDFAPermissionAction(std::string_view action) {
  // Only the exact text "true" gives "ok". Anything else, including "True", "1" or an empty
  // string, is reported as "cancel".
  LogEvent("app_idfa_permission_action", {{"action", action == "true" ? "ok" : "cancel"}});
}

void AnalyticsManager::LogLostStreamingAssets(const std::string& newFolder, const std::string& oldFolder,
                                              const std::string& file) {
  LogEvent("lost_streaming_assets", {{"new_folder", newFolder}, {"old_folder", oldFolder}, {"file", file}});
}

void AnalyticsManager::LogAppABTest(const std::string& testName, const std::string& groupName) {
  LogEvent("app_ab_test", {{"test_name", testName}, {"group_name", groupName}});
  Log::Warning(fmt::format("LogEvent: app_ab_test - testName: {} groupName: {}", testName, groupName));
}

void AnalyticsManager::SetABTutorTest(const std::string& value) {
  // The group is recorded both as a property of the user and as an event, from the same string, so
  // the two agree.
  Inject<FirebaseAnalytics>().SetUserProperty("ab_tutorial", value);
  LogAppABTest("ab_tutorial", value);
}

void AnalyticsManager::LogLibraryFirstOpened(int timeMs, int timeGdprMs, bool loadingConfigSuccess,
                                             bool isInternetOnWhileDownloadConfigs) {
  // The first opening has its own event name and also reports `time_gdpr`, which the event for the
  // other openings lacks.
  LogEvent("app_library_screen_shown_first", {{"time", timeMs},
                                              {"time_gdpr", timeGdprMs},
                                              {"loading_config_success", YesNo(loadingConfigSuccess)},
                                              {"internet_on", YesNo(isInternetOnWhileDownloadConfigs)}});
}

void AnalyticsManager::LogLibraryOpened(int timeMs, bool loadingConfigSuccess, bool isInternetOnWhileDownloadConfigs) {
  LogEvent("app_library_screen_shown", {{"time", timeMs},
                                        {"loading_config_success", YesNo(loadingConfigSuccess)},
                                        {"internet_on", YesNo(isInternetOnWhileDownloadConfigs)}});
}

// The screen methods below all come through here, so they share one event and differ only in the
// `screen` value. A new screen needs a new value, not a new event name.
void AnalyticsManager::LogScreenShown(const std::string& screen) { LogEvent("app_screen_shown", {{"screen", screen}}); }
void AnalyticsManager::LogLibraryShown() { LogScreenShown("library_start"); }
void AnalyticsManager::LogLibraryTapped() { LogScreenShown("library_tapped"); }
void AnalyticsManager::LogDailyShown() { LogScreenShown("daily"); }
void AnalyticsManager::LogNewsShown() { LogScreenShown("news"); }
void AnalyticsManager::LogWorkHistoryShown() { LogScreenShown("my_works"); }
void AnalyticsManager::LogAchievementsShown() { LogScreenShown("achievements"); }
void AnalyticsManager::LogSettingsShown() { LogScreenShown("settings"); }
void AnalyticsManager::LogMusicShown() { LogScreenShown("music"); }
void AnalyticsManager::LogWinShown() { LogScreenShown("win"); }

void AnalyticsManager::LogCategoryTapped(const std::string& categoryId) {
  LogEvent("app_category_tapped", {{"category_id", categoryId}});
}

void AnalyticsManager::LogGetMoreTapped(const std::string& type) {
  LogEvent("app_bonus_picture_tapped", {{"type", type}});
}

void AnalyticsManager::LogTopBannerClickEvent(const std::string& type) {
  LogEvent("app_top_banner_tapped", {{"type", type}});
}

void AnalyticsManager::LogNewsTapped(const std::string& key) { LogEvent("app_news_screen_action", {{"news", key}}); }

void AnalyticsManager::LogDeepLinkOpen(const std::string& deeplinkParameter, const std::string& pictureId,
                                       const std::string& type) {
  LogEvent("app_deeplink_open", {{"deeplink_parameter", deeplinkParameter}, {"picture_id", pictureId}, {"type", type}});
}

void AnalyticsManager::LogDeletedImage(const std::string& imageId) {
  // The picture's key is "image_id" here, as in the booster events, whereas the picture and area
  // events call it "picture_id".
  LogEvent("app_picture_deleted", {{"image_id", imageId}});
}

void AnalyticsManager::LogSettingsScreenAction(const std::string& key, const std::string& button) {
  LogEvent("app_settings_screen_action", {{"key", key}, {"button", button}});
}

void AnalyticsManager::LogRateUs(int rate, const std::string& action) {
  LogEvent("app_rate_us", {{"rate", rate}, {"action", action}});
}

void AnalyticsManager::PlayMusic(const std::string& musicId) { LogEvent("app_music_tapped", {{"music_id", musicId}}); }

void AnalyticsManager::LogRewardedImage(const std::string& pictureId, const std::string& type) {
  LogEvent("app_reward_picture_tapped", {{"picture_id", pictureId}, {"type", type}});
}

void AnalyticsManager::LogDailyRewards(AnalyticsParameters parameters) {
  // The caller builds the complete set of parameters; nothing is added or checked here. The set is
  // taken by value, so it can be moved on without another copy.
  LogEvent("app_daily_bonus_received", std::move(parameters));
}

void AnalyticsManager::NewImageStarted(const PictureReport& picture, const PictureStartReport& start) {
  // The loading times are in milliseconds, while the end event takes its `time` from a field in
  // seconds.
  LogEvent("app_game_started", Describe(picture, "color_count",
                                        {{"progress", start.Progress},
                                         {"premium", YesNo(start.Premium)},
                                         {"type", PictureType(start.IsDaily)},
                                         {"time_loading_all", start.TimeLoadingAllMs},
                                         {"time_loading_no_ads", start.TimeLoadingNoAdsMs}}));
}

void AnalyticsManager::LogColoringLeave(const PictureReport& picture, int progress, float time) {
  LogEvent("app_game_quit", Describe(picture, "color_count", {{"progress", progress}, {"time", time}}));
}

void AnalyticsManager::ImageCompleted(const PictureReport& picture, const PictureEndReport& end) {
  LogEvent("app_game_ended", Describe(picture, "color",
                                      {{"time", end.TimeSec},
                                       {"type", PictureType(end.IsDaily)},
                                       {"animated", TrueFalse(end.Animated)},
                                       {"longtap_used", end.LongTapUsedPercent},
                                       {"longtap_time", end.LongTapUsedTimeSec}}));
  // The total must already include the picture just finished: the very first completion has to
  // arrive as 1 for `FirstImagesCompleted` to send its "first" event. Both calls follow the
  // general end event, so that one is logged before any milestone.
  FirstImagesCompleted(picture.PictureCompletedTotal, end.Animated);
  Completion_n_levelEvent(picture.PictureCompletedTotal);
}

// Milestones match the exact total, so a total that jumps from 4 to 6 misses the one for 5. One
// call can send two events: a total of 5 within the first 24 hours sends both "app_game_ended_5"
// and "app_game_ended_5_1day", while a total of 3 after that time sends nothing.
void AnalyticsManager::FirstImagesCompleted(int total, bool animated) {
  // The names change pattern from 15 on, so they are listed in full and not built from the number.
  // Being static, the map is built on the first call and then reused.
  static const std::map<int, const char*> kMilestones = {{2, "app_game_ended_2"},        {5, "app_game_ended_5"},
                                                         {10, "app_game_ended_10"},      {15, "onboarding_game_15_end"},
                                                         {20, "onboarding_game_20_end"}, {25, "onboarding_game_25_end"},
                                                         {30, "onboarding_game_30_end"}};
  static const std::map<int, const char*> kFirstDayMilestones = {
      {3, "app_game_ended_3_1day"}, {4, "app_game_ended_4_1day"}, {5, "app_game_ended_5_1day"}};

  if (total == 1) LogEvent("app_game_ended_first", {{"animated", TrueFalse(animated)}});
  if (kMilestones.contains(total)) LogEvent(kMilestones.at(total));
  // The window is 24 hours from the first opening, not a calendar day. After a first opening at
  // 22:00, a picture finished at 21:59 the next day still counts, and one finished at 22:00 does
  // not.
  if (kFirstDayMilestones.contains(total) && DateTime::Now() < FirstOpenTime().AddHours(24)) {
    LogEvent(kFirstDayMilestones.at(total));
  }
}

void AnalyticsManager::Completion_n_levelEvent(int total) {
  // The step comes from the remote configuration, with 0 passed as the fallback, which switches
  // the event off.
  const int step = Inject<GameConfig>().GetRemoteConfigValue(GameEnums::RemoteConfigs::completion_n_level, 0);
  Log::Info(fmt::format("N_level {}", step));
  // Testing for 0 first also keeps the modulo from dividing by zero. With a step of 5, totals of
  // 5, 10 and 15 each send the event, and `triggering_level` is 5 every time: it is the step, not
  // the total. A total of 0 would match any other step too.
  if (step != 0 && total % step == 0) LogEvent("completion_n_level", {{"triggering_level", step}});
}

void AnalyticsManager::FirstNewImageStarted(bool animated) {
  // Multiplying before the cast keeps the milliseconds: 12.3456 gives 12345, where casting first
  // would give 12000.
  const auto timeMs = static_cast<int>(Time::Realtime() * 1000);
  LogEvent("app_game_started_first", {{"animated", TrueFalse(animated)}, {"time", timeMs}});
}

void AnalyticsManager::SecondNewImageStarted() { LogEvent("app_game_started_2"); }
// The progress events carry no number; the threshold is only in the name, so the caller must
// detect when it is crossed.
void AnalyticsManager::GameProgressFirst33() { LogEvent("app_game_progress_first_33"); }
void AnalyticsManager::GameProgressFirst66() { LogEvent("app_game_progress_first_66"); }
void AnalyticsManager::GameProgressSecond33() { LogEvent("app_game_progress_2_33"); }
void AnalyticsManager::GameProgressSecond66() { LogEvent("app_game_progress_2_66"); }
void AnalyticsManager::PolygonColoringFirst() { LogEvent("app_polygon_coloring_first"); }
void AnalyticsManager::ColorColoringFirst() { LogEvent("app_color_coloring_first"); }
void AnalyticsManager::LogZoomInFirst() { LogEvent("app_zoom_in_first"); }
void AnalyticsManager::LogZoomOutFirst() { LogEvent("app_zoom_out_first"); }
void AnalyticsManager::LogLongTapUsedFirst() { LogEvent("app_longtap_used_first"); }

// Reports the first 100 colour taps, numbered from 1. With nothing stored the first tap sends
// counter 1; with 99 stored the next sends 100; after that the method returns without writing or
// sending. Nothing here resets the count, so it runs across pictures and sessions for as long as
// the preferences keep it.
void AnalyticsManager::LogColorTapped() {
  constexpr int kReportedTaps = 100;
  constexpr auto kCounterKey = GameEnums::UserPrefsKeys::app_color_tapped_counter;
  const int counted = UserPrefsManager::GetInt(kCounterKey, 0);
  if (counted >= kReportedTaps) return;
  // The count is stored before the event is logged, so a number that has been used is not used
  // again even if its event gets lost.
  UserPrefsManager::SetInt(kCounterKey, counted + 1, true);
  LogEvent("app_color_tapped", {{"counter", counted + 1}});
}

void AnalyticsManager::LogAreaStarted(const std::string& pictureId, int countArea, int areaCompletedTotal) {
  LogEvent("app_game_area_started", DescribeArea(pictureId, countArea, areaCompletedTotal));
}

void AnalyticsManager::LogAreaCompleted(const std::string& pictureId, int countArea, int areaCompletedTotal,
                                        float time) {
  LogEvent("app_game_area_completed", DescribeArea(pictureId, countArea, areaCompletedTotal, time));
}

void AnalyticsManager::LogAreaQuit(const std::string& pictureId, int countArea, int areaCompletedTotal, float time) {
  LogEvent("app_game_area_quit", DescribeArea(pictureId, countArea, areaCompletedTotal, time));
}

void AnalyticsManager::LogBoosterItemSelect(const std::string& imageId, std::string_view itemId, int progress,
                                            uint32_t count) {
  // Selecting and using a booster send the same parameters under different names, so taps and uses
  // can be compared directly. `count` is passed on as given, so whether it includes the current
  // use is up to the caller.
  LogEvent("app_booster_tapped", DescribeBooster(imageId, itemId, progress, count));
}

void AnalyticsManager::LogBoosterItemUse(const std::string& imageId, std::string_view itemId, int progress,
                                         uint32_t count) {
  LogEvent("app_booster_used", DescribeBooster(imageId, itemId, progress, count));
}

void AnalyticsManager::LogRewardedAdBooster(const std::string& imageId, std::string_view itemId) {
  // Built by hand because this event has no progress or count, which `DescribeBooster` would
  // require.
  LogEvent("app_reward_booster_tapped", {{"booster_id", std::string(itemId)}, {"image_id", imageId}});
}

void AnalyticsManager::LogTappedPromoBoosterHint() { LogEvent("app_promo_booster_tapped"); }

void AnalyticsManager::WinScreenShow(const std::string& leftPictureId, const std::string& rightPictureId) {
  LogEvent("app_win_screen_show", {{"left_picture_id", leftPictureId}, {"right_picture_id", rightPictureId}});
}

void AnalyticsManager::WinScreenAction(const std::string& action) {
  LogEvent("app_win_screen_action", {{"button", action}});
}

void AnalyticsManager::AchievementEarned(int achievementId) {
  LogEvent("app_ach_performed", {{"ach_id", achievementId}});
}

void AnalyticsManager::AchievementClaim(int achievementId, int hintReceived, int hintCount, int magicWandReceived,
                                        int magicWandCount) {
  // The four amounts are plain ints in a row, so the compiler cannot catch a swapped pair. The
  // order is hints received, hint count, wands received, wand count.
  LogEvent("app_ach_collected", {{"ach_id", achievementId},
                                 {"hint_received", hintReceived},
                                 {"hint_count", hintCount},
                                 {"magicwand_received", magicWandReceived},
                                 {"magicwand_count", magicWandCount}});
}

void AnalyticsManager::GameEventStarted(const std::string& eventId) {
  LogEvent("app_event_started", {{"event_id", eventId}});
}

void AnalyticsManager::GameEventEnded(const std::string& eventId) {
  LogEvent("app_event_ended", {{"event_id", eventId}});
}

void AnalyticsManager::GameEventStepStarted(const std::string& eventId, int stage, int step) {
  // Stage comes before step, both as ints: arguments 2 and 5 report stage 2, step 5.
  LogEvent("app_step_started", {{"event_id", eventId}, {"stage", stage}, {"step", step}});
}

void AnalyticsManager::GameEventStepCompleted(const std::string& eventId, int stage, int step) {
  // The keys match those of the start event, so a start and its completion can be paired by event,
  // stage and step.
  LogEvent("app_step_completed", {{"event_id", eventId}, {"stage", stage}, {"step", step}});
}

}  // namespace Kavento::Faceton
