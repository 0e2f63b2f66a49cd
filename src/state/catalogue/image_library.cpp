/*
 * Collects the served pictures and builds from them the lists that the library shows: new,
 * popular, bonus, daily and one pair for each category. Pages come in through AddImages, but the
 * lists are built only after both ImagesLoaded and RemoteConfigLoaded have been called, in either
 * order. Building adjusts times and visibility, sorts the pictures and then deals them out. Lists
 * share the picture records, so a changed flag or time shows in each of them, while a changed time
 * needs a new sort. Later calls update the lists in place as pictures are completed, deleted or
 * granted.
 */
#include "state/catalogue/image_library.h"

#include "engine/core/random.h"
#include "engine/core/string_utils.h"
#include "engine/storage/files.h"
#include "engine/storage/json_record.h"
#include "engine/storage/key_value_store.h"
#include "platform/firebase.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "state/catalogue/hot_images.h"
#include "state/catalogue/work_history_images.h"
#include "state/models/record_order.h"
#include "state/runtime_game_config.h"
#include "toolkit/helpers/advanced_methods.h"
#include "toolkit/helpers/date_time_extensions.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

using DateTimeExtensions::Timestamp;
using GameEnums::UserPrefsKeys;

constexpr std::string_view kAchievementSource = "achievement";
constexpr std::string_view kGameEventSource = "game_event";
constexpr std::string_view kStartOrderKeyPrefix = "PreloadFileTimeStamp";

/// The variants of the test of easy pictures.
enum EasyVariant { kUnchanged, kShown, kDrawn, kReported };

void SortByNewest(ImageMap& images) { SortRecords(images, &ImageModel::UpdateDate, std::ranges::greater()); }

void AddKey(ImageMap& list, const std::shared_ptr<ImageModel>& image, bool sort) {
  // A key that is already listed changes nothing, so the sort is skipped as well.
  if (list.try_emplace(image->Key, image).second && sort) SortByNewest(list);
}

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
  return std::ranges::count(keys, key) > 0;
}

/// When a picture of the start order was first seen; each is a millisecond older than the one before it.
std::int64_t StartOrderTime(const std::string& key, std::int64_t timeIfUnseen) {
  auto& store = Inject<KeyValueStore>();
  const std::string storeKey = std::string(kStartOrderKeyPrefix) + key;
  // The time is stored just the first time, so the start order stays put on later starts. With
  // 1000 as the current time, three unseen keys get 1000, 999 and 998. A stored text that is not a
  // number gives 0, which the caller ignores.
  if (store.GetString(storeKey).empty()) store.SetString(storeKey, std::to_string(timeIfUnseen));
  return ParseNumber<std::int64_t>(store.GetString(storeKey)).value_or(0);
}

}  // namespace

const ImageMap& ImageLibrary::Shown(const ListPair& lists) const {
  return _state.Settings()->HideCompleted ? lists.Uncompleted : lists.All;
}

const ImageMap* ImageLibrary::GetCategoryImagesDict(const std::string& categoryId) const {
  const auto category = _categories.find(categoryId);
  // Null means an unknown category. The pointer leads into _categories, so it must not be kept
  // across a rebuild, which clears them.
  return category == _categories.end() ? nullptr : &Shown(category->second);
}

const ImageMap& ImageLibrary::DailyImages() {
  // The list depends on the date, so the first call after midnight rebuilds it. That also frees
  // the picture that was locked as tomorrow's.
  if (_dailyImagesListDate != DateTime::Today()) SortDailyImages();
  return _dailyImages;
}

void ImageLibrary::AddImages(const ImagePage& images, int page) {
  const bool onlyTestPics = DebugModeManager::isDebugBuild() && _state.ShowOnlyTestPics && !_state.TestPics.empty();
  const std::vector<std::string> testPics = Split(_state.TestPics, ',');

  for (const auto& image : images) {
    // The key becomes part of file names.
    if (!PathInFolder({}, image->Key)) {
      const std::string message = fmt::format("ImageModel broken: {} {}", page, ToJson(*image).Text());
      DebugManager::LogException(FormatError(message));
      continue;
    }
    if (onlyTestPics) {
      // In this debug mode the library takes in just the listed pictures and shows them even if
      // they were served as hidden.
      if (!Contains(testPics, image->Key)) continue;
      image->Hidden = false;
      DebugManager::LogError("images[i].Key == picsId[j] " + image->Key);
    }
    // If a key turns up again, the later record replaces the earlier one.
    _images->Images.insert_or_assign(image->Key, image);
  }
}

void ImageLibrary::ImagesLoaded(bool needUpdateHotImages) {
  _needUpdateHotImages = needUpdateHotImages;
  IsLoadImages = true;
  SetPreloadedImages();
}

void ImageLibrary::RemoteConfigLoaded() {
  // Only the first call can trigger a build; ImagesLoaded triggers one each time, once the remote
  // values are there.
  if (!std::exchange(IsLoadRemoteConfig, true)) SetPreloadedImages();
}

void ImageLibrary::SetPreloadedImages() {
  if (!IsLoadImages || !IsLoadRemoteConfig) return;

  std::int64_t timeIfUnseen = Timestamp(DateTime::UtcNow());
  for (const std::string& key : _state.PreloadedKeys()) {
    // The time goes down for each key, seen or not, so keys first met in the same pass keep their
    // order when sorted newest first.
    const std::int64_t time = StartOrderTime(key, timeIfUnseen--);
    const auto image = _images->GetImage(key);
    if (image && time != 0) image->Timestamp = time;
  }
  SetImages(_images);
  _imagesFromServerLoaded = true;
  SendAbTestLogs();
}

void ImageLibrary::SetImages(std::shared_ptr<ImagesModel> images) {
  // An invalid set is dropped, and the current lists stay as they are.
  if (!images || !images->CheckValid()) return;
  // Bonus times have to be set before the sort, which would otherwise use the served ones.
  SetBonusAwards(*images);
  SortByNewest(images->Images);
  ProcessNewPremiumImages(*images);
  FixConflictBonusImages(*images);
  _images = std::move(images);
  ProcessImages();
}

void ImageLibrary::SetBonusAwards(ImagesModel& images) {
  int achievementCount = 0;
  for (const auto& [key, unlock] : _state.UnlockedImages()) {
    const auto& [source, time] = unlock;
    if (source != kAchievementSource && source != kGameEventSource) continue;
    // Achievement pictures get 0, 1, 2 and so on added in milliseconds, so those unlocked at the
    // same moment still have different times. Game event pictures keep their exact unlock time.
    const int offset = source == kAchievementSource ? achievementCount++ : 0;
    if (const auto image = images.GetImage(key)) image->Timestamp = Timestamp(time) + offset;
  }
}

void ImageLibrary::ProcessNewPremiumImages(ImagesModel& images) {
  RuntimeGameConfig::SetIsIgnorePlayAdsWindow(true);
  const bool showEasy = ApplyEasyPictureVariant();
  const auto& served = _state.Versions()->Config();
  const bool premiumEnabled = served && served->GetEnablePremiumImages();

  const std::string filter = _gameConfig->GetRemoteConfigValue(GameEnums::RemoteConfigs::library_filter);
  // Spaces are removed first, so "a1; b2" hides a1 and b2.
  for (const std::string& key : Split(ReplaceAll(filter, " ", ""), ';')) {
    if (const auto image = images.GetImage(key)) image->Hidden = true;
  }
  for (const auto& [key, image] : images.Images) {
    if (!showEasy && image->IsEasyGame()) image->Hidden = true;
    if (!image->Premium || image->Daily() || image->Hidden) continue;
    // Premium can only be taken away here, not given. It survives when the served configuration
    // enables it and the picture is neither popular nor part of the start order.
    image->Premium = premiumEnabled && !image->Popular && !Contains(_state.PreloadedKeys(), key);
  }
}

bool ImageLibrary::ApplyEasyPictureVariant() {
  const int served = _state.Configs().GetSupereasyVariant();
  const int remembered = UserPrefsManager::GetInt(UserPrefsKeys::supereasy_variant, -1);
  if (remembered < 0 && served == kReported) _needSendSupereasyUserProperty = true;

  // A remembered variant wins over the served one; -1 stands for none remembered.
  const int variant = remembered < 0 ? served : remembered;
  if (variant == kShown || variant == kDrawn) {
    // The upper bound is excluded, so the draw gives 0 or 1, an even chance of showing easy
    // pictures.
    const bool show = variant == kShown || Random::Range(0, 2) == 1;
    RuntimeGameConfig::SetIsShowSuperEasy(show);
    return show;
  }
  if (variant != kUnchanged) DebugManager::LogWarningFormat("supereasyVariant {} - is unsupported", variant);
  return true;
}

void ImageLibrary::FixConflictBonusImages(ImagesModel& images) {
  for (const auto& [key, entry] : _state.ProgressImagesGlobal().Images) {
    const auto shown = _images->GetImage(key);
    const auto image = images.GetImage(key);
    if (image && shown && !shown->Hidden) image->Hidden = false;
  }
}

void ImageLibrary::ProcessImages() {
  _new = {};
  _popular = {};
  _categories.clear();
  _new.All.reserve(_images->Images.size());
  _new.Uncompleted.reserve(_images->Images.size());
  // The pictures come in sorted order, and the lists take that order over without a sort of their
  // own.
  for (const auto& [key, image] : _images->Images) {
    if (image->Daily()) continue;
    if (image->Hidden) {
      const auto unlock = _state.UnlockedImages().find(key);
      if (unlock == _state.UnlockedImages().end()) continue;
      const std::string& source = unlock->second.first;
      // A hidden picture gets into the new list only through an achievement or a game event.
      // Unlocked in another way, it appears among the bonuses alone.
      if (source == kAchievementSource || source == kGameEventSource) Place(_new, image);
      continue;
    }
    Place(_new, image);
    if (image->Popular) Place(_popular, image);
    for (const std::string& category : image->Categories) Place(_categories[category], image);
  }

  UpdateBonuses();
  SortDailyImages();
  _state.WorkHistoryImages().CheckAchievementsForOldUser();
  // Counts before the hot pictures are marked: marking sets their time to now, which would make
  // them pass as less than a day old.
  CalcNewImagesCount();
  FindAndSetHotImages();
}

void ImageLibrary::Place(ListPair& lists, const std::shared_ptr<ImageModel>& image) {
  lists.All.try_emplace(image->Key, image);
  // A completed picture goes into the All list alone; Shown picks between the two by the player's
  // setting.
  if (!_state.IsImageInCompleted(image->Key)) lists.Uncompleted.try_emplace(image->Key, image);
}

void ImageLibrary::UpdateBonuses() {
  _bonus = {};
  for (const auto& [key, image] : _images->Images) {
    if (image->Hidden && !image->Daily() && _state.UnlockedImages().contains(key)) Place(_bonus, image);
  }
}

void ImageLibrary::SortDailyImages() {
  const DateTime today = DateTime::Today();
  const DateTime tomorrow = today.AddDays(1);
  // The calendar has no page for next month yet.
  const DateTime cutOff = tomorrow.Day() == 1 ? today : tomorrow;

  std::map<DateTime, std::shared_ptr<ImageModel>, std::greater<>> byDate;
  for (const auto& [key, image] : _images->Images) {
    if (!image->Daily()) continue;
    const DateTime date = image->DailyDate();
    if (date > cutOff) continue;
    auto& oldest = byDate[date];
    // When several pictures share a date, the one with the oldest update time keeps the day, so
    // one added later does not replace it.
    if (!oldest || image->UpdateDate() < oldest->UpdateDate()) oldest = image;
  }
  _dailyImages.clear();
  _dailyImagesListDate = today;
  // The map runs from the latest date down, so the front of the list is tomorrow's picture if
  // there is one.
  for (const auto& [date, image] : byDate) _dailyImages.try_emplace(image->Key, image);

  // The former lock is lifted before a new one is set, so at most one picture is locked by this
  // class.
  if (_lockedDailyImage) std::exchange(_lockedDailyImage, nullptr)->Premium = false;
  if (!_dailyImages.empty()) LockIfTomorrows(_dailyImages.front().second);
}

void ImageLibrary::LockIfTomorrows(const std::shared_ptr<ImageModel>& image) {
  // A picture that is premium already is not recorded as locked; otherwise lifting the lock would
  // take its own premium flag away. One that the player has started, or unlocked last, stays open.
  if (image->Premium || !AdvancedMethods::IsTomorrow(image->DailyDate()) || _state.IsImageWorkedOn(image->Key)) return;
  if (image->Key == UserPrefsManager::GetString(UserPrefsKeys::lastUnlockedDailyKey)) return;
  image->Premium = true;
  _lockedDailyImage = image;
}

void ImageLibrary::CalcNewImagesCount() {
  // New means less than 24 hours old and neither worked on nor deleted.
  const std::int64_t threshold = Timestamp(DateTime::UtcNow().AddDays(-1));
  int count = 0;
  for (const auto& [key, image] : _new.Uncompleted) {
    image->IsNew =
        image->Timestamp > threshold && !_state.IsImageWorkedOn(key) && !_state.DeletedImages().contains(key);
    count += image->IsNew;
  }
  RuntimeGameConfig::NewImagesCount = count;
  RuntimeGameConfig::CanShowNewImagesCount = count > 0;
}

void ImageLibrary::SetInNewFalse(const std::string& key) {
  const auto image = _images->GetImage(key);
  // The exchange lets a picture lower the count once, however often it is opened.
  if (image && std::exchange(image->IsNew, false)) --RuntimeGameConfig::NewImagesCount;
}

void ImageLibrary::FindAndSetHotImages() {
  // The lists need a new sort only if something was marked, since marking changes times.
  if (!HotImages(_state, _popular.Uncompleted, _new.Uncompleted).Mark(_needUpdateHotImages)) return;
  SortByNewest(_new.Uncompleted);
  SortByNewest(_new.All);
}

void ImageLibrary::CompleteImage(const std::string& key) {
  // The caller's text may be a key of one of these lists.
  const std::string completed = key;  // NOLINT(performance-unnecessary-copy-initialization)
  // The All lists keep the picture, so it still shows when the player does not hide completed
  // ones.
  for (ListPair* lists : {&_new, &_popular, &_bonus}) lists->Uncompleted.erase(completed);
  for (auto& [category, lists] : _categories) lists.Uncompleted.erase(completed);
}

void ImageLibrary::DeleteProgressImage(const std::string& key) {
  const auto image = _images->GetImage(key);
  if (!image || image->Daily()) return;
  if (image->Hidden) {
    // Rebuilding asks the state whether the picture is completed, so the state must have forgotten
    // that before this call.
    UpdateBonuses();
  } else {
    Relist(image, true);
  }
}

void ImageLibrary::AddRewardImage(const std::string& key, bool sort) {
  const auto image = _images->GetImage(key);
  if (!image) return;
  // A granted picture counts as new from this moment, so a sort puts it among the newest.
  image->Timestamp = Timestamp(DateTime::UtcNow());
  Relist(image, sort);
}

void ImageLibrary::Relist(const std::shared_ptr<ImageModel>& image, bool sort) {
  const auto addTo = [&](ListPair& lists) {
    AddKey(lists.Uncompleted, image, sort);
    AddKey(lists.All, image, sort);
  };
  addTo(_new);
  if (image->Popular) addTo(_popular);
  for (const std::string& category : image->Categories) {
    // The test keeps the subscript from creating a category that the last build did not have.
    if (_categories.contains(category)) addTo(_categories[category]);
  }
}

void ImageLibrary::FirebaseInitialized() {
  _firebaseInitialized = true;
  SendAbTestLogs();
}

void ImageLibrary::SendAbTestLogs() {
  // The exchange comes last, so the one chance is used up only when both Firebase and the pictures
  // are ready. It is used up even if there turns out to be nothing to report.
  if (!_firebaseInitialized || !_imagesFromServerLoaded || std::exchange(_isUserPropertySended, true)) return;
  if (!std::exchange(_needSendSupereasyUserProperty, false)) return;

  const int variant = UserPrefsManager::GetInt(UserPrefsKeys::supereasy_variant, kUnchanged);
  if (variant != kUnchanged && variant != kShown) return;
  const std::string test = "ab_easy_picture";
  const std::string group = variant == kShown ? "ab_easy_picture_test" : "ab_easy_picture_control";
  Inject<FirebaseAnalytics>().SetUserProperty(test, group);
  AnalyticsManager::LogAppABTest(test, group);
}

}  // namespace Kavento::Faceton
