/*
 * Derives stage, step, bar filling and reward from the completed count alone. Goals run through
 * the whole event, so the count is compared with them directly, without subtracting earlier
 * stages. Passing the count less one gives the state before the last picture.
 */
#include "engagement/events/game_event_rules.h"
#include "engagement/events/game_events_manager.h"
#include "engine/core/math.h"
#include "engine/core/string_utils.h"

// The arithmetic of stages and levels.

namespace Kavento::Faceton {

constexpr int kMaxStages = 3;

int GameEventsManager::GetStageCount() const {
  return GetLevelsInStage() > 0 ? static_cast<int>(_event->Levels.size()) / GetLevelsInStage() : 0;
}

const GameEventModel::Level* GameEventsManager::GetLevel(int index, int stage) const {
  return FindRecord(_event->Levels, GameEventRules::LevelKey(stage + 1, index)).get();
}

int GameEventsManager::Goal(int index, int stage) const {
  const GameEventModel::Level* const level = GetLevel(index, stage);
  // The fallback also serves stage -1, which makes the number of pictures before the first stage
  // 0.
  return level ? level->CompleteCount : 0;
}

int GameEventsManager::StageAt(int completedCount) const {
  // Without stages this is -1, so the loop is skipped and stage 0 comes out.
  const int lastStage = std::min(GetStageCount(), kMaxStages) - 1;
  int stage = 0;
  while (stage < lastStage && completedCount >= PicsInStage(stage)) ++stage;
  return stage;
}

int GameEventsManager::GetStageCompletedLevelCount() const {
  const int step = GetStep();
  // Finishing a stage moves on to the next, where the step is 0; the full number of levels then
  // stands for the stage just left.
  return step > 0 ? step : GetLevelsInStage();
}

int GameEventsManager::GetStageCompletedLevelCount2(int stage, int completedCount) const {
  int reached = 0;
  for (int index = 1; index <= GetLevelsInStage(); ++index) reached += Goal(index, stage) <= completedCount;
  return reached;
}

int GameEventsManager::GetLastCompletedLevelPicsCount(int completedCount) const {
  int goal = 0;
  for (const auto& [key, level] : _event->Levels) {
    // The last match wins, which is the highest goal as long as the levels stand in rising order.
    if (level->CompleteCount <= completedCount) goal = level->CompleteCount;
  }
  return goal;
}

int GameEventsManager::GetNextCompletedLevelPicsCount(int stage, int completedCount) const {
  for (int index = 1; index <= GetLevelsInStage(); ++index) {
    if (Goal(index, stage) > completedCount) return Goal(index, stage);
  }
  return 0;
}

float GameEventsManager::StageProgressAt(int stage, int completedCount) const {
  if (!GetLevel(1, stage)) return 0;
  if (completedCount >= PicsInStage(stage)) return 1;
  // With two levels, goals 3 and 7, and 5 pictures: one level reached plus half of the next, over
  // 2, fills 0.75.
  const float withinLevel = InverseLerp(GetLastCompletedLevelPicsCount(completedCount),
                                        GetNextCompletedLevelPicsCount(stage, completedCount), completedCount);
  return (GetStageCompletedLevelCount2(stage, completedCount) + withinLevel) / GetLevelsInStage();
}

int GameEventsManager::CheckLevelCompleted() const {
  int index = -1;
  for (const auto& [key, level] : _event->Levels) {
    if (level->CompleteCount == GetCompletedCount()) index = ParseNumber<int>(SplitViews(key, '-').back()).value_or(0);
  }
  return index;
}

GameEventModel::Level GameEventsManager::ReachedLevel() const {
  // The level number is taken now and the stage from before the picture. With goals 3 and 7 ending
  // the first stage, the seventh picture yields level 2 of stage 0.
  const GameEventModel::Level* const level = GetLevel(GetStageCompletedLevelCount(), GetPrevStage());
  return level ? *level : GameEventModel::Level();
}

}  // namespace Kavento::Faceton
