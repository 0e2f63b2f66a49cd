/*
 * Keeps the player's progress in one chosen event and pays out its rewards. Initialize picks the
 * event, derives its goals, loads the finished and restarted ids stored under the event's name,
 * and starts the watchers that raise the date signals. FinishImage later adds to the finished ids.
 * The size of that list is the count from which stage, step and reward are worked out, so a
 * picture has to be in the list before its level is tested or paid.
 */
#include "engagement/events/game_events_manager.h"

#include "engagement/events/game_event_rules.h"
#include "engine/core/string_utils.h"
#include "engine/storage/key_value_store.h"
#include "services/analytics/analytics_manager.h"
#include "state/catalogue/image_library.h"
#include "state/files/file_manager.h"
#include "state/runtime_game_config.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

constexpr char kCompletedSuffix[] = "_completed_images";
constexpr char kRestartedSuffix[] = "_restarted_images";
constexpr char kStartedSuffix[] = "_started";
constexpr double kWatchSeconds = 1;
constexpr size_t kEventsAhead = 2;

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
  return std::ranges::find(ids, id) != ids.end();
}

std::vector<std::string> LoadIds(const std::string& key) {
  const std::string text = Inject<KeyValueStore>().GetString(key);
  // An empty text is kept from Split, so that no empty id can enter the list and raise the
  // completed count.
  return text.empty() ? std::vector<std::string>() : Split(text, ';');
}

// Leaves out the Save, so that a caller can let the ids land together with other changes.
void SetIds(const std::string& key, const std::vector<std::string>& ids) {
  Inject<KeyValueStore>().SetString(key, Join(ids, ";"));
}

void SaveIds(const std::string& key, const std::vector<std::string>& ids) {
  SetIds(key, ids);
  Inject<KeyValueStore>().Save();
}

Color ParseColor(std::string_view html) { return Color::Parse(html).value_or(Color::White()); }

Color ColorOfStage(int stage, std::initializer_list<std::string_view> colors) {
  // Stages count from 0 here; one outside the listed colours gets white instead of a read past the
  // list.
  return stage >= 0 && stage < std::ssize(colors) ? ParseColor(colors.begin()[stage]) : Color::White();
}

}  // namespace

void GameEventsManager::Initialize() {
  // The first instance to get here keeps the place; a later one leaves it alone.
  if (!Instance) Instance = this;
}

// May run again with new records. The same event, matched by name, keeps its icons and watchers
// and gets its goals and ids afresh; another event, or none, clears the old one's progress first.
void GameEventsManager::Initialize(std::shared_ptr<GameEventsModel> gameEventsModel) {
  _gameEventsModel = gameEventsModel ? std::move(gameEventsModel) : std::make_shared<GameEventsModel>();
  const auto chosen = GameEventRules::GetCurrentEvent(*_gameEventsModel, DateTime::Now());
  // Has to be worked out before _event is replaced, because EventName reads from it.
  const bool isNewEvent = !chosen || chosen->EventName != EventName();
  if (isNewEvent) ForgetEvent();
  if (!chosen) return;

  _event = chosen;
  GameEventRules::SetGoalCount(*_event);
  _completedImages = LoadIds(EventName() + kCompletedSuffix);
  _restartedImages = LoadIds(EventName() + kRestartedSuffix);
  for (const auto& [key, level] : _event->Levels) _rewardPictures.insert(level->RewardImage);
  // Comes after the goals and both id lists are in place, since finishing a picture compares the
  // count with the goals and may grant a reward.
  if (isNewEvent) FinishSavedPictures();
  Watch(_startWatcher, &GameEventModel::DateStart, [this] { OnEventStarted(); });
  Watch(_finishWatcher, &GameEventModel::DateFinish, [this] { OnFinishEventSignal.Raise(); });
  Watch(_bannerWatcher, &GameEventModel::BannerShowStart, [this] { OnStartShowBannerSignal.Raise(); });
}

// A kill can land a picture's finished progress and not the save that counts it. Its level is then granted here, as
// the colouring screen would have; while the event stays the same, its pictures are counted as they are finished.
void GameEventsManager::FinishSavedPictures() {
  for (const auto& [id, image] : _event->Images) {
    // A completed picture that was restarted and is full again passes too; FinishImage then just
    // takes it off the restarted list and grants nothing.
    const bool isCounted = IsCompleted(id) && !IsRestarted(id);
    if (!isCounted && _runtimeGameConfig->ImageCompletePercent(id) >= 1) FinishImage(id);
  }
}

void GameEventsManager::ForgetEvent() {
  // The watchers read their dates through _event. They stop before it is replaced, or they would
  // go on with the dates of whichever event is held next.
  StopAllRoutines();
  _event = std::make_shared<GameEventModel>();
  _completedImages.clear();
  _restartedImages.clear();
  _lastFinishedImageId.clear();
  _startIcon.reset();
  _smallIcon.reset();
}

void GameEventsManager::Watch(RoutineHandle& watcher, EventTime time, Action<> onPassed) {
  // A handle that is already set gets no second routine. A time that has already passed starts
  // none either, so its signal is not raised late.
  if (!watcher && (*_event).*time > DateTime::Now()) watcher = StartRoutine(CoWatch(time, std::move(onPassed)));
}

// The time is read anew at each check, as a sync may move it.
Routine GameEventsManager::CoWatch(EventTime time, Action<> onPassed) {
  while (DateTime::Now() <= (*_event).*time) co_await RealSeconds(kWatchSeconds);
  onPassed();
}

void GameEventsManager::OnEventStarted() {
  OnStartEventSignal.Raise();
  UserPrefsManager::SetInt(EventName() + kStartedSuffix, 1, false);
}

std::string GameEventsManager::GetLocalizedEventName(const std::shared_ptr<GameEventModel>& model) {
  return model ? model->GetLocalizedTitle() : "";
}

// The first record whose name matches, in any letter case, decides. An unknown name counts as
// expired, and so does every event until first_new_image_started is set.
bool GameEventsManager::IsEventExpired(std::string_view name) const {
  if (!UserPrefsManager::GetBoolean(GameEnums::UserPrefsKeys::first_new_image_started)) return true;
  const DateTime now = DateTime::Now();
  for (const auto& [key, event] : _gameEventsModel->GameEvents) {
    if (!EqualsIgnoreCase(event->EventName, name)) continue;
    const bool isAnnounced = std::min(event->BannerShowStart, event->DateStart) < now;
    return !isAnnounced || event->DateFinish <= now || !GameEventRules::IsPlayable(*event);
  }
  return true;
}

std::vector<std::shared_ptr<GameEventModel>> GameEventsManager::GetTwoNextOrCurrentGameEvents() const {
  std::vector<std::shared_ptr<GameEventModel>> events;
  for (const auto& [key, event] : _gameEventsModel->GameEvents) {
    if (event->DateFinish > DateTime::Now() && GameEventRules::IsPlayable(*event)) events.push_back(event);
    // Two are enough. They are the first that qualify in the order of the records, with no sorting
    // by date.
    if (events.size() == kEventsAhead) break;
  }
  return events;
}

Color GameEventsManager::ImageBackColor() const { return ParseColor(_event->ImageBackColor); }

Color GameEventsManager::ProgressBackColor() const { return ParseColor(_event->ProgressBackColor); }

Color GameEventsManager::GetBoxTopColor(int stage) const {
  return ColorOfStage(stage, {_event->BoxTopColor_1, _event->BoxTopColor_2, _event->BoxTopColor_3});
}

Color GameEventsManager::GetBoxBottomColor(int stage) const {
  return ColorOfStage(stage, {_event->BoxBottomColor_1, _event->BoxBottomColor_2, _event->BoxBottomColor_3});
}

void GameEventsManager::GetStartIcon(IconCallback callback) {
  const std::string& file = _event->StartIconFileName;
  // Answers at once with the cached icon, or with null when the event names no file and nothing is
  // cached.
  if (_startIcon || file.empty()) return callback(_startIcon);
  _fileManager->LoadGameEventStartIconTexture(file, file, CachingIn(_startIcon, std::move(callback)));
}

void GameEventsManager::GetSmallIcon(IconCallback callback) {
  const std::string& file = _event->SmallIconFileName;
  if (_smallIcon || file.empty()) return callback(_smallIcon);
  _fileManager->LoadGameEventSmallIconTexture(file, file, CachingIn(_smallIcon, std::move(callback)));
}

GameEventsManager::IconCallback GameEventsManager::CachingIn(std::shared_ptr<Texture>& cache, IconCallback callback) {
  // The event can change while the icon loads. The name taken at the request keeps a late icon out
  // of the next event's cache, though the caller still receives it. The cache is a member held by
  // reference, so it is valid only as long as this object.
  return Guarded(this, [this, &cache, askedFor = EventName(), callback](std::shared_ptr<Texture> icon) {
    if (askedFor == EventName()) cache = icon;
    callback(icon);
  });
}

bool GameEventsManager::IsGameEventPicture(const std::string& id) const {
  return std::ranges::any_of(_runtimeGameConfig->GameEvents()->GameEvents,
                             [&](const auto& entry) { return entry.second->Images.contains(id); });
}

std::shared_ptr<ImageModel> GameEventsManager::GetImageModel(const std::string& id) const {
  return FindRecord(_event->Images, id);
}

bool GameEventsManager::IsGameEventRewardPicture(std::string_view id) const { return _rewardPictures.contains(id); }

std::string GameEventsManager::GetNotCompletedImage(std::string_view currentKey, std::string_view leftImageKey) const {
  // The goal at the end of the current stage limits how many pictures are looked at, completed
  // ones included. With a goal of 12 only the first 12 are candidates, which relies on the
  // pictures standing in stage order.
  int budget = PicsInStage(GetStage());
  for (const auto& [id, image] : _event->Images) {
    if (budget-- <= 0) break;
    if (!IsCompleted(id) && id != currentKey && id != leftImageKey) return id;
  }
  return {};
}

bool GameEventsManager::IsCompleted(std::string_view id) const { return Contains(_completedImages, id); }

bool GameEventsManager::IsRestarted(std::string_view id) const { return Contains(_restartedImages, id); }

bool GameEventsManager::IsAllCompleted() const {
  // Without the check for pictures, a blank event would count as completed, as 0 equals 0.
  // Comparing sizes is enough because FinishImage adds an id once.
  return !_event->Images.empty() && _completedImages.size() == _event->Images.size();
}

void GameEventsManager::FinishImage(const std::string& id) {
  if (!_event->Images.contains(id)) return;
  // Saved straight away, because a picture completed before returns on the next step and never
  // reaches the save at the end.
  if (std::erase(_restartedImages, id) > 0) SaveIds(EventName() + kRestartedSuffix, _restartedImages);
  // Or the finish screen would present the last level's reward again.
  if (IsCompleted(id)) return _lastFinishedImageId.clear();

  _completedImages.push_back(id);
  SetIds(EventName() + kCompletedSuffix, _completedImages);
  _lastFinishedImageId = id;
  if (IsAllCompleted()) AnalyticsManager::GameEventEnded(EventName());
  // The count now includes this picture. With goals 3 and 7, the third picture gives level 1 here
  // and the fourth gives -1.
  if (CheckLevelCompleted() >= 1) {
    // The stage may already have moved on, so the numbers come from before this picture. With
    // goals 3 and 7, the seventh finds one level reached earlier and reports step 2.
    AnalyticsManager::GameEventStepCompleted(EventName(), GetPrevStage() + 1, GetPrevStep() + 1);
    AddRewards();
  }
  // The completed pictures land with the level's rewards and with what the user data counted of the picture, so that
  // no kill leaves the one without the other.
  _runtimeGameConfig->SaveMagicItemsAndSettings();
}

void GameEventsManager::RestartImage(const std::string& id) {
  if (!_event->Images.contains(id) || IsRestarted(id)) return;
  // The id also stays among the completed ones, so a restart never lowers the count or takes back
  // a level.
  _restartedImages.push_back(id);
  SaveIds(EventName() + kRestartedSuffix, _restartedImages);
}

void GameEventsManager::AddRewards() {
  const GameEventModel::Level level = ReachedLevel();
  // Changed in place through the reference; FinishImage saves them after this returns.
  BoosterMap& boosters = _runtimeGameConfig->Boosters();
  if (level.RewardHintCount > 0) boosters[GameEnums::SymbolItems::Hint] += level.RewardHintCount;
  if (level.RewardMagicWandCount > 0) boosters[GameEnums::SymbolItems::MagicWand] += level.RewardMagicWandCount;
  if (!level.RewardImage.empty()) {
    _runtimeGameConfig->ImageLibrary().AddGameEventRewardImage(level.RewardImage, true);
    _runtimeGameConfig->UnlockImage(level.RewardImage, "game_event", false, false);
    _runtimeGameConfig->ImageLibrary().UpdateBonuses();
  }
}

void GameEventsManager::SendStartColoringAnalytics(const std::string& pictureId) const {
  if (!_event->Images.contains(pictureId)) return;
  // An unchanged stage and step mean that the last picture reached no level, so this level's start
  // is not reported again. With goals 3 and 7, a start after 3 pictures reports step 2 and one
  // after 4 reports nothing.
  const bool isWithinLevel = GetCompletedCount() > 0 && GetPrevStage() == GetStage() && GetPrevStep() == GetStep();
  if (!isWithinLevel) AnalyticsManager::GameEventStepStarted(EventName(), GetStage() + 1, GetStep() + 1);
}

}  // namespace Kavento::Faceton
