#pragma once

#include <utility>

#include "engagement/achievements/achievement_progress.h"
#include "engine/core/date_time.h"
#include "state/models/data_model.h"

namespace Kavento::Faceton {

/// When each thing happened, by the key of its picture, track or news item.
using DateMap = OrderedMap<std::string, DateTime>;
using AchievementMap = OrderedMap<GameEnums::AchievementType, std::shared_ptr<AchievementProgress>>;
/// What unlocked each picture, and when (UTC).
using UnlockMap = OrderedMap<std::string, std::pair<std::string, DateTime>>;

/// What the player has done and earned. The cloud save keeps a copy.
struct UserDataModel : DataModel {
  static constexpr std::string_view kFileName = "UserData.save";

  /// The record of a player who starts now, with the running version.
  UserDataModel();

  std::string AppVersion;
  /// The ticks of the latest change that a cloud merge must respect.
  std::int64_t GreatModifyTimeStamp = 0;
  DateTime FirstStart;
  DateMap UnlockedMusics;
  DateMap CompletedImages;
  /// How many times the tutorial was completed.
  int TutorialComplete = 0;
  DateTime LastDailyRewardTime;
  int DayOneTime = 0;
  std::string LastColoringImageId;
  /// 1 once the finish screen's suggestions no longer follow the start order.
  int NextImagesDisable = 0;
  DateMap ReadNews;
  UnlockMap UnlockedImages;
  DateMap DeletedImages;
  AchievementMap Achievements;
  std::vector<std::string> ShowedOnseHotImages;
  std::vector<std::string> ShowedTwiceHotImages;

  RECORD(UserDataModel, (), AppVersion, GreatModifyTimeStamp, FirstStart, UnlockedMusics, CompletedImages,
         TutorialComplete, LastDailyRewardTime, DayOneTime, LastColoringImageId, NextImagesDisable, ReadNews,
         UnlockedImages, DeletedImages, Achievements, ShowedOnseHotImages, ShowedTwiceHotImages)
};

}  // namespace Kavento::Faceton
