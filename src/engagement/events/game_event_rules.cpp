/*
 * Judges and prepares event records from nothing but the records and a given time, and keeps no
 * state between calls. GetCurrentEvent picks an event whose levels are complete; SetGoalCount then
 * turns its pictures into running goals, which must happen before a level's CompleteCount is read.
 */
#include "engagement/events/game_event_rules.h"

#include <fmt/format.h>

#include <map>

#include "shell/debug/debug_manager.h"
#include "toolkit/helpers/my_linq.h"

namespace Kavento::Faceton::GameEventRules {
namespace {

constexpr int kDaysKeptAfterFinish = 30;

bool CheckPlayable(const GameEventModel& event) {
  if (IsPlayable(event)) return true;
  DebugManager::LogError(event.EventName + " has missing levels and is ignored");
  return false;
}

void DropPicturesOfNoLevel(GameEventModel& event) {
  event.Images = MyLinq::MyWhere(event.Images, [&](const auto& entry) {
    // An image's Goal is its level's number within the stage, not a count of pictures.
    const bool hasLevel = entry.second->Stage != 0 && entry.second->Goal != 0;
    if (!hasLevel) DebugManager::LogError(event.EventName + " has error images!!! Check event config!");
    return hasLevel;
  });
}

}  // namespace

std::string LevelKey(int stage, int level) { return fmt::format("{}-{}", stage, level); }

bool IsPlayable(const GameEventModel& event) {
  const int levelCount = static_cast<int>(event.Levels.size());
  const int perStage = event.LevelsInStage;
  if (perStage <= 0 || levelCount < perStage) return false;
  // Only full stages are checked: 7 levels at 3 a stage need keys "1-1" to "2-3", and the seventh
  // is not looked at.
  for (int i = 0; i < levelCount / perStage * perStage; ++i) {
    if (!event.Levels.contains(LevelKey(i / perStage + 1, i % perStage + 1))) return false;
  }
  return true;
}

std::shared_ptr<GameEventModel> GetCurrentEvent(const GameEventsModel& events, DateTime now) {
  for (const auto& [key, event] : events.GameEvents) {
    const bool isOn = std::min(event->BannerShowStart, event->DateStart) < now && event->DateFinish > now;
    if (isOn && CheckPlayable(*event)) return event;
  }
  std::shared_ptr<GameEventModel> lastEnded;
  for (const auto& [key, event] : events.GameEvents) {
    // The bar starts 30 days back and rises to the best finish found so far, so on equal finish
    // dates the first record stays.
    const DateTime toBeat = lastEnded ? lastEnded->DateFinish : now.AddDays(-kDaysKeptAfterFinish);
    if (event->DateFinish < now && event->DateFinish > toBeat && CheckPlayable(*event)) lastEnded = event;
  }
  return lastEnded;
}

void SetGoalCount(GameEventModel& event) {
  DropPicturesOfNoLevel(event);
  std::map<int, OrderedMap<int, int>> picturesByStageAndLevel;
  for (const auto& [key, image] : event.Images) ++picturesByStageAndLevel[image->Stage][image->Goal];

  int total = 0;
  for (int stage = 1; picturesByStageAndLevel.contains(stage); ++stage) {
    for (const auto& [index, pictures] : picturesByStageAndLevel[stage]) {
      // The total runs on across stages: 3 and 4 pictures in stage 1 give goals 3 and 7, and 5
      // more in stage 2 give 12. Pictures whose level has no record still count towards later
      // goals.
      total += pictures;
      if (const auto level = FindRecord(event.Levels, LevelKey(stage, index))) level->CompleteCount = total;
    }
  }
  if (std::ranges::any_of(event.Levels, [](const auto& entry) { return entry.second->RewardImage.empty(); })) {
    DebugManager::LogError(event.EventName + " has error rewards!!! empty reward image!!! Check event config!");
  }
}

}  // namespace Kavento::Faceton::GameEventRules
