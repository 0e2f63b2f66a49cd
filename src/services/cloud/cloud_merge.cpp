/*
 * Folds user data and single progress records from the cloud into the player's state by comparing
 * dates picture by picture. MergeUserData takes achievements and unlocks first, then deletions,
 * then completions, saves, and last drops pictures whose deletion is later than the work here.
 * OnReadProgress takes in one progress record, and a merged completion can pass through it too, as
 * a record made up at full progress. Both work on the injected game state and tell the screens by
 * signals.
 */
#include "services/cloud/cloud_merge.h"

#include "engagement/achievements/achievement_manager.h"
#include "engagement/events/game_events_manager.h"
#include "engine/core/signal_bus.h"
#include "shell/scenes/scene_loader.h"
#include "shell/signals/image_list_signals.h"
#include "shell/signals/main_menu_signals.h"
#include "state/catalogue/image_library.h"
#include "state/files/file_manager.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton::CloudMerge {
namespace {

using CloudRecords::TimestampOf;

constexpr Injected<RuntimeGameConfig> state;
constexpr Injected<SignalBus> signalBus;

/// The copy in the cloud does not tell how long the colouring took.
constexpr float kAssumedSeconds = 100;

std::string ProgressRecordName(const std::string& key) { return key + CloudRecords::kSaveEnding; }

/// Whether nothing known of the picture is later than a deed at `date`, given when the opposite was done here.
bool IsLatestDeed(const std::string& key, DateTime date, DateTime oppositeDeed, const CloudListing& listing) {
  // The strict comparisons turn away a deletion that is already recorded here, so merging the same
  // data again does not repeat it. If the cloud holds a deletion and a completion both at 12:00
  // and nothing is known here, the deletion is taken and the completion then fails against it.
  return LocalProgressTime(key) < date && LocalDeletionTime(key) < date && oppositeDeed <= date &&
         TimestampOf(listing, ProgressRecordName(key)) <= date;
}

void NoteCompletion(const std::string& key, DateTime date) {
  if (state->CompletedImages().contains(key)) {
    // The date only moves forward: with 10:00 here and 09:00 from the cloud, it stays 10:00.
    state->CompletedImages()[key] = std::max(state->CompletedImages().at(key), date);
  } else {
    state->CompleteImage(key, date);
    state->ImageLibrary().SetInNewFalse(key);
  }
}

/// Someone who has worked on a picture had it unlocked.
void UnlockWorkedOn(ImageModel& image) {
  if (state->IsImageInDaily(image.Key)) {
    image.Premium = false;
  } else if (image.Hidden && state->UnlockImage(image.Key, "cloud", true, true)) {
    signalBus->Fire<CheckUnlockedImageSignal>();
  }
}

void MergeAchievements(const AchievementMap& achievements) {
  for (const auto& [type, progress] : achievements) {
    RuntimeGameConfig::AchievementManager->SyncProgress(*progress, [type](bool isChanged) {
      if (isChanged && IsMainMenuActive()) signalBus->Fire(AchievementUpdatedSignal{type});
    });
  }
}

/// The lists and tiles follow as they do after an unlock here.
void MergeUnlocks(const UnlockMap& unlocks) {
  bool isAnyNew = false;
  // try_emplace stands left of the || so that it runs for every key; the other way round, the
  // first new unlock would keep the rest from being added. An unlock already here keeps its own
  // data.
  for (const auto& [key, unlock] : unlocks)
    isAnyNew = state->UnlockedImages().try_emplace(key, unlock).second || isAnyNew;
  if (!isAnyNew) return;
  state->ImageLibrary().UpdateBonuses();
  signalBus->Fire<CheckUnlockedImageSignal>();
}

void MergeDeletion(const std::string& key, DateTime date) {
  // Asked before the next line, whose operator[] adds the key. A later date for a known deletion
  // is stored without a signal.
  const bool isNewHere = !state->DeletedImages().contains(key);
  state->DeletedImages()[key] = date;
  if (!isNewHere) return;
  state->ImageLibrary().SetInNewFalse(key);
  // Its tile loses the badge of a new picture.
  signalBus->Fire(ProgressImageUpdateSignal{key, false});
}

void MergeCompletion(const std::string& key, DateTime date) {
  const std::shared_ptr<ImageModel> image = state->Images()->GetImage(key);
  if (image && state->IsImageInprogress(key)) Inject<FileManager>().DeleteScreenshots(*image);
  // Read before OnReadProgress, which notes the completion itself and would make this true for a
  // picture that is only now completed.
  const bool wasCompleted = state->IsImageInCompleted(key);
  if (!GameEventsManager::Instance->IsGameEventPicture(key) && !wasCompleted) {
    OnReadProgress(key, {.Timestamp = date.Ticks(), .Completed = true, .Time = kAssumedSeconds, .Progress = 1});
  }
  // Still needed after OnReadProgress, which is skipped for event pictures and completed ones, and
  // returns early when GetImage finds nothing.
  NoteCompletion(key, date);
  if (wasCompleted) return;
  signalBus->Fire(ProgressImageUpdateSignal{key, false});
  // Its tiles show the unstarted preview or a screenshot that is gone, under the name of the finished one.
  signalBus->Fire(ScreenshotImageUpdateSignal{key});
}

void CheckDeletedImages() {
  // Walks a copy, so that deleting a picture may change the map itself. For a deletion at 12:00,
  // progress from 12:30 keeps the picture, and progress from 11:00 lets it go.
  for (const auto& [key, date] : DateMap(state->DeletedImages())) {
    if (!state->IsImageWorkedOn(key) || LocalProgressTime(key) >= date) continue;
    state->DeleteProgressImage(key, date);
    signalBus->Fire(ProgressImageUpdateSignal{"", true});
  }
}

}  // namespace

bool IsMainMenuActive() { return SceneLoader::Instance && SceneLoader::Instance->IsMainMenu(); }

std::vector<std::string> MergeUserData(const UserDataModel& cloud, DateTime timestamp, const CloudListing& listing) {
  MergeAchievements(cloud.Achievements);
  state->UnlockedMusics().insert(cloud.UnlockedMusics.begin(), cloud.UnlockedMusics.end());
  MergeUnlocks(cloud.UnlockedImages);

  // Deletions come first so that completions are weighed against them: deleted at 12:00 and
  // completed at 10:00 leaves only the deletion, while the reverse lets the completion through.
  for (const auto& [key, date] : cloud.DeletedImages) {
    if (IsLatestDeed(key, date, TimestampOf(state->CompletedImages(), key), listing)) MergeDeletion(key, date);
  }
  std::vector<std::string> obsolete;
  for (const auto& [key, date] : cloud.CompletedImages) {
    if (!IsLatestDeed(key, date, LocalDeletionTime(key), listing)) continue;
    MergeCompletion(key, date);
    const std::string name = ProgressRecordName(key);
    // IsLatestDeed has already ruled out a listed record later than the completion, so no newer
    // work is given up with it.
    if (listing.contains(name) && CloudRecords::IsProgress(name)) obsolete.push_back(name);
  }

  state->UserData()->GreatModifyTimeStamp = std::max(state->UserData()->GreatModifyTimeStamp, timestamp.Ticks());
  state->SaveUserData();
  CheckDeletedImages();
  return obsolete;
}

void OnReadProgress(const std::string& key, const ProgressRecord& record) {
  const std::shared_ptr<ImageModel> image = state->Images()->GetImage(key);
  if (!image) return;

  RecordMap<ProgressEntry>& entries = state->ProgressImagesGlobal().Images;
  if (!entries.contains(key)) state->ImageLibrary().SetInNewFalse(key);
  // A record with an equal timestamp is not taken, so reading the same one twice saves it once.
  if (!entries.contains(key) || entries.at(key)->Timestamp < record.Timestamp) {
    entries[key] = std::make_shared<ProgressEntry>(record);
    state->SaveProgressImage(key, record);
    signalBus->Fire(ProgressImageUpdateSignal{key, false});
  }
  UnlockWorkedOn(*image);
  // Goes by the entry that was kept, not by the record: an older unfinished record still leaves a
  // completed local entry noted, at that entry's own time.
  if (entries.at(key)->Completed) NoteCompletion(key, LocalProgressTime(key));
}

DateTime LocalProgressTime(const std::string& key) {
  const auto entry = FindRecord(state->ProgressImagesGlobal().Images, key);
  return DateTime(entry ? entry->Timestamp : 0, DateTimeKind::Utc);
}

DateTime LocalDeletionTime(const std::string& key) { return TimestampOf(state->DeletedImages(), key); }

}  // namespace Kavento::Faceton::CloudMerge
