/*
 * Gathers what is known of a picture into one PictureReport and sends it to AnalyticsManager when
 * the picture is started, completed or left. Events meant to be sent once are held back by marks
 * in UserPrefsManager. The numbers come from the picture's progress record and from the shared
 * RuntimeGameConfig.
 */
#include "coloring/picture/picture_analytics.h"

#include "coloring/picture/asset_image.h"
#include "coloring/progress/picture_progress.h"
#include "engine/core/clock.h"
#include "services/analytics/analytics_manager.h"
#include "state/runtime_game_config.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton::PictureAnalytics {
namespace {

using GameEnums::UserPrefsKeys;

// A share of progress with its own stored marks and events, so that each row of the table advances
// independently of the other.
struct Milestone {
  float Progress;
  /// Holds the key of the first picture that passed it.
  UserPrefsKeys FirstPicture;
  UserPrefsKeys SecondLogged;
  void (*LogFirst)();
  void (*LogSecond)();
};

constexpr Milestone kMilestones[] = {
    {0.33f, UserPrefsKeys::game_progress_first_33, UserPrefsKeys::game_progress_second_33,
     AnalyticsManager::GameProgressFirst33, AnalyticsManager::GameProgressSecond33},
    {0.66f, UserPrefsKeys::game_progress_first_66, UserPrefsKeys::game_progress_second_66,
     AnalyticsManager::GameProgressFirst66, AnalyticsManager::GameProgressSecond66},
};

RuntimeGameConfig& State() { return Inject<RuntimeGameConfig>(); }

int MillisecondsSince(float time) { return static_cast<int>((Time::Now() - time) * 1000); }

// An event picture reports "event" in place of its catalogue category; a picture with no category
// reports an empty one.
PictureReport ReportOf(const AssetImage& picture) {
  return {.PictureId = picture.Key(),
          .Placement = RuntimeGameConfig::ViewerSource,
          .Category = picture.IsGameEventPicture() ? "event" : picture.ImageCategory(),
          .State = RuntimeGameConfig::StartGameState,
          .PictureStartedTotal = State().GetCountStartedAndNotCompleted(),
          .PictureCompletedTotal = State().GetCountCompleted(),
          .PolygonCount = picture.PolygonCount(),
          .ColorCount = picture.ColorCount(),
          .Difficulty = static_cast<int>(picture.ImageDifficulty()),
          .Size = static_cast<int>(picture.ImageSize())};
}

// The first picture to pass stores its key, so passing again with the same picture sends nothing.
// A different picture sends the second event, and a third finds SecondLogged already marked.
// MarkFirstTime stands last in its condition because it sets the mark: tested earlier, it could
// use up the event while another condition still fails.
void LogMilestone(const Milestone& milestone, const std::string& key) {
  const std::string firstKey = UserPrefsManager::GetString(milestone.FirstPicture);
  if (firstKey.empty()) {
    UserPrefsManager::SetString(milestone.FirstPicture, key, true);
    milestone.LogFirst();
  } else if (firstKey != key && State().ProgressImagesGlobal().Images.size() > 1 &&
             UserPrefsManager::MarkFirstTime(milestone.SecondLogged)) {
    milestone.LogSecond();
  }
}

}  // namespace

void LogStart(AssetImage& picture) {
  AnalyticsManager::NewImageStarted(
      ReportOf(picture), {.Progress = picture.GetProgress(),
                          .Premium = picture.Model().Premium,
                          .IsDaily = State().IsImageInDaily(picture.Key()),
                          .TimeLoadingAllMs = MillisecondsSince(RuntimeGameConfig::StartLoadingImage),
                          .TimeLoadingNoAdsMs = MillisecondsSince(RuntimeGameConfig::StartLoadingImageWithoutAds)});
  if (RuntimeGameConfig::ViewerSource == "WinScreen") {
    UserPrefsManager::MarkFirstTime(UserPrefsKeys::image_from_win_screen_started);
  }
}

void LogCompletion(AssetImage& picture) {
  // Called before the record's Time is read, so that the report includes what it books.
  picture.Progress().BookTime();
  const ProgressRecord& record = picture.Progress().Record();
  // The long-tap share multiplies before it divides: with whole counts, 5 of 40 gives 500 / 40 =
  // 12, where dividing first would give 0.
  AnalyticsManager::ImageCompleted(ReportOf(picture),
                                   {.TimeSec = static_cast<int>(record.Time),
                                    .IsDaily = State().IsImageInDaily(picture.Key()),
                                    .Animated = RuntimeGameConfig::AnimatedItemKey == picture.Key(),
                                    .LongTapUsedPercent = record.LongTapPolygonCount * 100 / picture.PolygonCount(),
                                    .LongTapUsedTimeSec = static_cast<int>(record.LongTapTime)});
  // Cleared only after the report has compared it with the picture's key.
  RuntimeGameConfig::AnimatedItemKey.clear();
}

void LogLeave(AssetImage& picture) {
  picture.Progress().BookTime();
  AnalyticsManager::LogColoringLeave(ReportOf(picture), picture.GetProgress(),
                                     std::trunc(picture.Progress().Record().Time));
}

void LogFirstPolygon() {
  // The mark is set even when the next test fails, so an installation that already has progress
  // never sends this event later. LogFirstColor works the same way.
  if (!UserPrefsManager::MarkFirstTime(UserPrefsKeys::polygon_coloring_first)) return;
  if (State().ProgressImagesGlobal().Images.empty()) AnalyticsManager::PolygonColoringFirst();
}

void LogFirstColor() {
  if (!UserPrefsManager::MarkFirstTime(UserPrefsKeys::color_coloring_first)) return;
  if (!State().HasCompleted()) AnalyticsManager::ColorColoringFirst();
}

void LogProgressMilestones(const AssetImage& picture) {
  for (const Milestone& milestone : kMilestones) {
    // Progress of 0.7 passes both rows in one call. Repeated calls are harmless, as LogMilestone
    // remembers what was sent.
    if (picture.Progress().Record().Progress > milestone.Progress) LogMilestone(milestone, picture.Key());
  }
}

}  // namespace Kavento::Faceton::PictureAnalytics
