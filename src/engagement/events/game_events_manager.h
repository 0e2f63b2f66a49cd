#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/service.h"
#include "state/models/game_events_model.h"

namespace Kavento {
class Texture;
}

namespace Kavento::Faceton {

class FileManager;
class RuntimeGameConfig;

/// The current game event: a timed set of pictures in stages of levels, each level with a goal and a reward. One lives
/// for the whole process (bind it Surviving). Times are local. Stages count from 0 and levels from 1; a goal counts
/// pictures from the start of the event. Without an event every count is 0.
class GameEventsManager : public Service, public IInitializable {
 public:
  using IconCallback = Action<std::shared_ptr<Texture>>;

  static inline Handle<GameEventsManager> Instance;

  void Initialize() override;
  /// Chooses the running event, else the one that ended last within 30 days, and loads the player's progress in it.
  void Initialize(std::shared_ptr<GameEventsModel> gameEventsModel);

  /// Empty when there is no event. It starts the event's keys in the settings store.
  const std::string& EventName() const { return _event->EventName; }
  std::string LocalizedEventName() const { return GetLocalizedEventName(_event); }
  static std::string GetLocalizedEventName(const std::shared_ptr<GameEventModel>& model);

  DateTime GetEventStartTime() const { return _event->DateStart; }
  DateTime GetEventEndTime() const { return _event->DateFinish; }
  bool IsStarted() const { return DateTime::Now() > GetEventStartTime(); }
  bool IsFinished() const { return DateTime::Now() > GetEventEndTime(); }

  /// Whether the banner of any event, by name, is not to be shown.
  bool IsEventExpired(std::string_view name) const;
  std::vector<std::shared_ptr<GameEventModel>> GetTwoNextOrCurrentGameEvents() const;

  /// White where the event gives no colour.
  Color ImageBackColor() const;
  Color ProgressBackColor() const;
  Color GetBoxTopColor(int stage) const;
  Color GetBoxBottomColor(int stage) const;
  /// The callback may get null.
  void GetStartIcon(IconCallback callback);
  void GetSmallIcon(IconCallback callback);

  const ImageMap& EventDict() const { return _event->Images; }
  /// Of any event, current or not.
  bool IsGameEventPicture(const std::string& id) const;
  /// Null unless it is a picture of the current event.
  std::shared_ptr<ImageModel> GetImageModel(const std::string& id) const;
  bool IsGameEventRewardPicture(std::string_view id) const;
  /// The next picture to suggest, within the current stage; empty when there is none.
  std::string GetNotCompletedImage(std::string_view currentKey, std::string_view leftImageKey) const;

  bool IsCompleted(std::string_view id) const;
  bool IsRestarted(std::string_view id) const;
  int GetCompletedCount() const { return static_cast<int>(_completedImages.size()); }
  bool IsAllCompleted() const;
  const std::string& LastFinishedImageId() const { return _lastFinishedImageId; }

  /// Credits a picture of the current event, once, and grants the reward of a level that it completes.
  void FinishImage(const std::string& id);
  /// The player began a completed picture again.
  void RestartImage(const std::string& id);
  void SendStartColoringAnalytics(const std::string& pictureId) const;

  int GetStageCount() const;
  int GetLevelsInStage() const { return _event->LevelsInStage; }
  /// Null for a level that the event lacks.
  const GameEventModel::Level* GetLevel(int index, int stage) const;
  /// The goals at the end and at the start of a stage.
  int PicsInStage(int stage) const { return Goal(GetLevelsInStage(), stage); }
  int GetLevelsCountBeforeStage(int stage) const { return PicsInStage(stage - 1); }

  /// The current stage, never above 2, and how many of its levels are reached.
  int GetStage() const { return StageAt(GetCompletedCount()); }
  int GetStep() const { return GetStageCompletedLevelCount2(GetStage(), GetCompletedCount()); }
  /// The same, as they were before the last picture was completed.
  int GetPrevStage() const { return StageAt(GetCompletedCount() - 1); }
  int GetPrevStep() const { return GetStageCompletedLevelCount2(GetPrevStage(), GetCompletedCount() - 1); }

  int GetStageCompletedCount(int stage) const { return GetCompletedCount() - GetLevelsCountBeforeStage(stage); }
  /// Right after a level was reached, its number within its stage.
  int GetStageCompletedLevelCount() const;
  /// How many levels of a stage that many pictures reach.
  int GetStageCompletedLevelCount2(int stage, int completedCount) const;
  /// The goal reached last and the next one of the stage; 0 when there is none.
  int GetLastCompletedLevelPicsCount(int completedCount) const;
  int GetNextCompletedLevelPicsCount(int stage, int completedCount) const;

  /// The filling of a stage's bar, in which each level has an equal share; now, and before the last picture.
  float GetStageProgress(int stage) const { return StageProgressAt(stage, GetCompletedCount()); }
  float GetPrevStageProgress(int stage) const { return StageProgressAt(stage, GetCompletedCount() - 1); }

  /// The number of the level whose goal is exactly the completed count, or -1.
  int CheckLevelCompleted() const;
  /// The reward of the level just reached.
  std::string GetRewardImage() const { return ReachedLevel().RewardImage; }
  int GetRewardHintCount() const { return ReachedLevel().RewardHintCount; }
  int GetRewardMagicWandCount() const { return ReachedLevel().RewardMagicWandCount; }

  /// Each is raised once, when its time passes while the game runs.
  Event<> OnStartShowBannerSignal;
  Event<> OnStartEventSignal;
  Event<> OnFinishEventSignal;

 private:
  using EventTime = DateTime GameEventModel::*;

  void ForgetEvent();
  void FinishSavedPictures();
  void Watch(RoutineHandle& watcher, EventTime time, Action<> onPassed);
  Routine CoWatch(EventTime time, Action<> onPassed);
  void OnEventStarted();
  IconCallback CachingIn(std::shared_ptr<Texture>& cache, IconCallback callback);
  void AddRewards();

  int Goal(int index, int stage) const;
  int StageAt(int completedCount) const;
  float StageProgressAt(int stage, int completedCount) const;
  GameEventModel::Level ReachedLevel() const;

  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<FileManager> _fileManager;

  std::shared_ptr<GameEventsModel> _gameEventsModel = std::make_shared<GameEventsModel>();
  /// Never null: a blank event stands for none.
  std::shared_ptr<GameEventModel> _event = std::make_shared<GameEventModel>();
  std::vector<std::string> _completedImages;
  std::vector<std::string> _restartedImages;
  std::set<std::string, std::less<>> _rewardPictures;
  std::string _lastFinishedImageId;
  std::shared_ptr<Texture> _startIcon;
  std::shared_ptr<Texture> _smallIcon;
  RoutineHandle _bannerWatcher;
  RoutineHandle _startWatcher;
  RoutineHandle _finishWatcher;
};

}  // namespace Kavento::Faceton
