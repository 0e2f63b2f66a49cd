/*
 * Answers questions about a picture by combining the catalogue in the image library, the progress
 * index and the player's maps in the user data. The same maps are changed here when a picture is
 * unlocked, completed or deleted, and the image library and My Works are told of it so that their
 * lists follow. Completing leaves the saving to the caller, while deleting saves at once. The rest
 * frees cached picture files.
 */
#include "engagement/events/game_events_manager.h"
#include "services/cloud/cloud_handler.h"
#include "shell/config/game_config.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "state/catalogue/image_library.h"
#include "state/catalogue/work_history_images.h"
#include "state/files/cache_eviction.h"
#include "state/files/file_manager.h"
#include "state/runtime_game_config.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

constexpr std::string_view kRemoveOldScreenshotsKey = "NeedRemoveOldScreenshots";

// Takes the first picture dated today. When there is none the banner keeps its link, and the
// caller judges that one.
void PointAtTodaysPicture(TopBannersModel::TopBannerModel& banner, const ImageMap& dailyImages) {
  const auto isToday = [today = DateTime::Today()](const auto& entry) { return entry.second->DailyDate() == today; };
  const auto picture = std::ranges::find_if(dailyImages, isToday);
  if (picture != dailyImages.end()) banner.LinkTo = picture->first;
}

}  // namespace

bool RuntimeGameConfig::IsImageContains(const std::string& key) const { return Images()->Images.contains(key); }

bool RuntimeGameConfig::IsImageWorkedOn(const std::string& key) { return ProgressImagesGlobal().Images.contains(key); }

bool RuntimeGameConfig::IsImageInprogress(const std::string& key) {
  const auto entry = FindRecord(ProgressImagesGlobal().Images, key);
  return entry && !entry->Completed;
}

// For an event's picture the event alone decides, even if the key is among the completed pictures.
// Without an events manager the completed pictures answer for each key.
bool RuntimeGameConfig::IsImageInCompleted(const std::string& key) {
  const GameEventsManager* events = GameEventsManager::Instance;
  if (events && events->IsGameEventPicture(key)) return events->IsCompleted(key) && !events->IsRestarted(key);
  return CompletedImages().contains(key);
}

bool RuntimeGameConfig::IsImageInDaily(const std::string& key) const { return DailyImages().contains(key); }

bool RuntimeGameConfig::IsImageBonus(const std::string& key) const {
  const auto image = Images()->GetImage(key);
  return image && image->Hidden;
}

bool RuntimeGameConfig::IsManualUnlocked(const std::string& key) {
  return IsImageContains(key) && UnlockedImages().contains(key);
}

// A hidden picture is locked until it has a progress entry or an unlock entry; any other in the
// catalogue is open from the start. A key that the catalogue lacks is never unlocked, even with
// progress.
bool RuntimeGameConfig::IsUnlockedImage(const std::string& key) {
  return IsImageContains(key) && (IsImageWorkedOn(key) || !IsImageBonus(key) || IsManualUnlocked(key));
}

bool RuntimeGameConfig::IsAreasImage(const std::string& key) const {
  const auto image = Images()->GetImage(key);
  return image && image->IsOutlined && AreasAvailable();
}

bool RuntimeGameConfig::IsEasyGameImage(const std::string& key) const {
  const auto image = Images()->GetImage(key);
  return image && image->IsEasyGame() && IsShowSuperEasy();
}

float RuntimeGameConfig::ImageCompletePercent(const std::string& key) {
  const auto entry = FindRecord(ProgressImagesGlobal().Images, key);
  if (!entry) return 0;
  // Completion outranks the stored share: an entry that is completed with a Progress of 0.9 gives
  // 1.
  return entry->Completed ? 1 : entry->Progress;
}

int RuntimeGameConfig::GetCountStartedAndNotCompleted() {
  // Both numbers come from the progress index and not from CompletedImages, so the difference
  // cannot fall below zero: 5 entries, 2 of them completed, give 3.
  return static_cast<int>(ProgressImagesGlobal().Images.size()) - GetCountCompleted();
}

int RuntimeGameConfig::GetCountCompleted() {
  const auto isCompleted = [](const auto& entry) { return entry.second->Completed; };
  return static_cast<int>(std::ranges::count_if(ProgressImagesGlobal().Images, isCompleted));
}

int RuntimeGameConfig::GetMaxCompletedImageSize() {
  int largest = 1;
  for (const auto& [key, time] : CompletedImages()) {
    const auto image = Images()->GetImage(key);
    // A completed picture that has left the catalogue has no size to read and is passed over.
    if (image && image->Popular) largest = std::max(largest, GameEnums::GetImageSize(image->PolygonsCount));
  }
  return largest;
}

bool RuntimeGameConfig::CheckTopBannerAvailable(TopBannersModel::TopBannerModel& banner) {
  using enum GameEnums::TopBannerType;
  switch (banner.Type) {
    case OPEN_IMAGE:
      return IsImageContains(banner.LinkTo) && !IsImageInprogress(banner.LinkTo) && banner.IsAvailable();
    case UNLOCK_IMAGE:
      // A picture that is not hidden is unlocked already, so this type of banner shows for hidden
      // ones alone.
      return IsImageContains(banner.LinkTo) && !IsUnlockedImage(banner.LinkTo) && banner.IsAvailable();
    case DAILY:
      // Has to come first, as the check below reads the link that this may change.
      PointAtTodaysPicture(banner, DailyImages());
      return !IsImageInCompleted(banner.LinkTo) && banner.IsAvailable();
    case OPEN_BANNER:
    case OPEN_LINK:
    case OPEN_GAME_EVENT:
      return banner.IsAvailable();
    default:
      return false;
  }
}

bool RuntimeGameConfig::UnlockImage(const std::string& imageId, const std::string& source, bool sync,
                                    bool updateLibrary) {
  if (IsUnlockedImage(imageId)) return false;
  UnlockedImages()[imageId] = {source, DateTime::UtcNow()};
  if (!sync) LastUnlockImage = imageId;
  // Without `updateLibrary` the list of bonuses stays as it is and nothing is written here; the
  // new entry reaches the disk with a later save of the user data.
  if (updateLibrary) {
    _imageLibrary->UpdateBonuses();
    SaveUserData();
  }
  return true;
}

void RuntimeGameConfig::CompleteImage(const std::string& key, DateTime time) {
  MarkCompleted(key, time);
  _workHistoryImages->UpdateKeys();
}

void RuntimeGameConfig::FinishImage(const std::string& key, DateTime time) {
  MarkCompleted(key, time);
  _workHistoryImages->Finished(key);
}

void RuntimeGameConfig::MarkCompleted(const std::string& key, DateTime time) {
  // Keeps the time of the first completion: finishing a picture again does not move it, unless
  // DeleteProgressImage has removed the entry in between.
  CompletedImages().try_emplace(key, time);
  _imageLibrary->CompleteImage(key);
}

// The key is taken by value, because a caller may pass one that lives in a map from which it is
// erased below, and it is still needed afterwards.
bool RuntimeGameConfig::DeleteProgressImage(std::string imageId, DateTime time) {
  const auto image = Images()->GetImage(imageId);
  if (!image) return false;

  _fileManager->DeleteAsset(*image);
  _fileManager->DeleteScreenshots(*image);

  UserData()->GreatModifyTimeStamp = time.Ticks();
  ProgressImagesGlobal().Images.erase(imageId);
  DeletedImages()[imageId] = time;
  CompletedImages().erase(imageId);
  // Comes after all the changes to the maps, as the drafts are made from the user data and the
  // index as they stand at this call. The file's deletion goes in the same batch, so the index
  // does not have to be saved apart from it.
  SaveProgressImageDeletion(imageId);

  _workHistoryImages->DeleteKey(imageId);
  _imageLibrary->DeleteProgressImage(imageId);
  if (CloudHandler::Instance) CloudHandler::Instance->ForceSaveUserData();
  return true;
}

void RuntimeGameConfig::DeleteCompletedAssets() {
  for (const auto& [key, entry] : ProgressImagesGlobal().Images) {
    const auto image = Images()->GetImage(key);
    if (image && entry->Completed) _fileManager->DeleteAsset(*image);
  }
}

void RuntimeGameConfig::DeleteUnusedAssets() { _globalCoroutineManager->StartRoutine(CoDeleteUnusedAssets(*this)); }

void RuntimeGameConfig::DeleteOldUnusedDefaultScreenshots(const ImageMap& images) {
  if (UserPrefsManager::GetInt(kRemoveOldScreenshotsKey, 1) == 0) return;
  // Cleared before the work, so an interrupted run is not repeated. An installation without the
  // value reads 1 and goes on.
  UserPrefsManager::SetInt(kRemoveOldScreenshotsKey, 0, false);
  const GameEnums::DevicePower power = _gameConfig->GetDevicePower();
  for (const auto& [key, image] : images) _fileManager->DeleteUnusedDefaultScreenshots(power, *image);
}

}  // namespace Kavento::Faceton
